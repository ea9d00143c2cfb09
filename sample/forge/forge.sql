-- The forge: each class's weapon can be rebuilt and upgraded into a better one, for materials and levels.
UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID = 4;
INSERT INTO tbl_openfunc (ID, RELEASED, OPEN_STYLE, OPEN_PARA, ICON_TYPE, ICON_NUM, OPEN_FUNC, FUNC_DETAIL) VALUES
    (47, 1, 1, 12, 0, 0, 'Upgrade', 'Raise a piece to a finer one');

-- The better weapons; the Hunter Bow asks more of its wearer than a new hero has.
INSERT INTO tbl_bag_equipmaterial_conf (ID, RID, NAME, QUALITY, POSITION, JOB, NEEDL, BASE_PRICE, DESCRIPTION,
                                        NORMAL_A, NORMAL_A_UP, STUNT_A, STUNT_A_UP, MAGIC_A, MAGIC_A_UP) VALUES
    (1100005, 1100005, 'Knight Sword', 3, 1, 0, 1,  400, 'Balanced for a long day.',  34, 6, 26, 5,  0, 0),
    (1100006, 1100006, 'Rune Sword',   4, 1, 0, 12, 800, 'The runes wake in battle.', 52, 8, 40, 7,  0, 0),
    (1100007, 1100007, 'Cinder Staff', 3, 1, 1, 1,  400, 'It smoulders at the tip.',  26, 5,  0, 0, 34, 6),
    (1100008, 1100008, 'Sun Staff',    4, 1, 1, 12, 800, 'Noon, held in the hand.',   40, 7,  0, 0, 52, 8),
    (1100009, 1100009, 'Hunter Bow',   3, 1, 2, 4,  400, 'Strung with elk sinew.',    30, 6, 30, 5,  0, 0),
    (1100010, 1100010, 'Storm Bow',    4, 1, 2, 12, 800, 'Its arrows bring thunder.', 46, 8, 46, 7,  0, 0);
-- A weapon's cool time is minutes, so that the forge locks after a few reinforcements.
UPDATE tbl_bag_equipmaterial_conf SET COOLTIME = 300 WHERE POSITION = 1;

-- TYPE 1 rebuilds, 2 upgrades; the first row of a piece and type is its rule.
CREATE TABLE tbl_equip_rebuild_conf (
    FROM_MID INTEGER, TYPE INTEGER, TO_MID INTEGER, DEC_LEVEL INTEGER, KEEP_LEVEL_COST INTEGER, MATERIAL_CONF TEXT);
INSERT INTO tbl_equip_rebuild_conf (FROM_MID, TYPE, TO_MID, DEC_LEVEL, KEEP_LEVEL_COST, MATERIAL_CONF) VALUES
    (1100001, 1, 1100005, 2, 20, '[{"ID":1000003,"NUM":3},{"ID":1000002,"NUM":2},{"ID":1000005,"NUM":1}]'),
    (1100002, 1, 1100007, 2, 0,  '[{"ID":1000003,"NUM":3},{"ID":1000004,"NUM":2},{"ID":1000005,"NUM":1}]'),
    (1100003, 1, 1100009, 2, 20, '[{"ID":1000003,"NUM":3},{"ID":1000002,"NUM":2},{"ID":1000004,"NUM":1}]'),
    (1100001, 2, 1100006, 3, 50, '[{"ID":1000006,"NUM":1},{"ID":1000007,"NUM":1}]'),
    (1100002, 2, 1100008, 3, 50, '[{"ID":1000006,"NUM":1},{"ID":1000007,"NUM":1}]'),
    (1100003, 2, 1100010, 3, 50, '[{"ID":1000006,"NUM":1},{"ID":1000007,"NUM":1}]');

-- A new hero starts with the weapon of his class in hand.
CREATE TABLE srv_starting_worn (JOB INTEGER, GOODS INTEGER);
INSERT INTO srv_starting_worn (JOB, GOODS) VALUES (0, 1100001), (1, 1100002), (2, 1100003);

-- The piece for each class that the first clear of an instance puts into the bag, for a slot a new hero has empty.
CREATE TABLE srv_first_clear_gear (INSTANCE INTEGER, JOB INTEGER, GOODS INTEGER);
INSERT INTO srv_first_clear_gear (INSTANCE, JOB, GOODS) VALUES (102, 0, 1100011), (102, 1, 1100012), (102, 2, 1100013);
