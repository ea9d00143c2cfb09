-- Things to pick up in a fight. TYPE 1 is a crate, whose EFFECT lists "supply:weight" for what falls out of it;
-- 2 restores that percentage of life, 3 of spirit; 4 adds seconds in the tower. WEIGHT is the width of its area.
CREATE TABLE tbl_supply_config (
    ID INTEGER PRIMARY KEY, TYPE INTEGER, EFFECT TEXT, ANIM_READY TEXT DEFAULT '', ANIM_BEATN TEXT DEFAULT '',
    ANIM_X INTEGER DEFAULT -45, ANIM_Y INTEGER DEFAULT -35, WEIGHT INTEGER DEFAULT 90, HEIGTH INTEGER DEFAULT 80);
INSERT INTO tbl_supply_config (ID, TYPE, EFFECT) VALUES
    (7001, 1, '7002:65;7003:35'),
    (7002, 2, '30'),
    (7003, 3, '50'),
    (7007, 1, '7010:100'), (7008, 1, '7011:100'), (7009, 1, '7012:100'),
    (7010, 4, '10'), (7011, 4, '20'), (7012, 4, '30');
