-- The daily tasks that the server deals out. TYPE is where the go button leads: 1 the instances, 2 the town demons,
-- 5 the click stone, 8 the arena.
-- NUM is how often the deed is to be done, YB the yuanbao that finish it at once.
CREATE TABLE tbl_EveryDayTask_conf (
    ID INTEGER PRIMARY KEY, NAME TEXT, STAR INTEGER, INTRODUCE TEXT, NUM INTEGER, YB INTEGER, TYPE INTEGER);
INSERT INTO tbl_EveryDayTask_conf (ID, NAME, STAR, INTRODUCE, NUM, YB, TYPE) VALUES
    (1, 'Patrol',     1, 'Win 1 fight',   1,  5, 1),
    (2, 'Wolf Cull',  2, 'Win 2 fights',  2, 10, 1),
    (3, 'Clear Road', 3, 'Win 3 fights',  3, 15, 1),
    (4, 'Vanguard',   4, 'Win 4 fights',  4, 20, 1),
    (5, 'Champion',   5, 'Win 5 fights',  5, 30, 1),
    (6, 'Pebbles',    1, 'Strike once',   1,  5, 5),
    (7, 'Gold Dust',  2, 'Strike twice',  2, 10, 5),
    (8, 'Rich Vein',  4, 'Strike 3 times', 3, 20, 5),
    (9, 'Demon Bane', 3, 'Beat a town demon', 1, 15, 2),
    (10, 'Duelist',   2, 'Fight 2 arena duels', 2, 10, 8);

-- A claimed daily task pays the column of its stars at the hero's level.
CREATE TABLE tbl_award_byStarts_conf (
    level INTEGER PRIMARY KEY, reward1 TEXT, reward2 TEXT, reward3 TEXT, reward4 TEXT, reward5 TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO tbl_award_byStarts_conf SELECT i,
    '[{"ID":1,"NUM":' || (40 * i) || '},{"ID":5,"NUM":' || (20 * i) || '}]',
    '[{"ID":1,"NUM":' || (60 * i) || '},{"ID":5,"NUM":' || (30 * i) || '}]',
    '[{"ID":1,"NUM":' || (80 * i) || '},{"ID":5,"NUM":' || (40 * i) || '},{"ID":1000003,"NUM":1}]',
    '[{"ID":1,"NUM":' || (100 * i) || '},{"ID":5,"NUM":' || (50 * i) || '},{"ID":1000004,"NUM":2}]',
    '[{"ID":1,"NUM":' || (150 * i) || '},{"ID":5,"NUM":' || (60 * i) || '},{"ID":1000007,"NUM":1},{"ID":2,"NUM":5}]'
    FROM n;

-- The scroll that refreshes the offers in place of yuanbao.
INSERT INTO tbl_bag_material_conf VALUES
    (1000011, 1000011, 'Notice Scroll', 2, 1, 5, 'Posts a fresh set of daily tasks.');
