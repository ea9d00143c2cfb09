-- Spirits: what they are worth, how they grow, the grids and slots that hold them, and the hunters who find them.
-- QUALITY 1 only feeds others, 0 is paid out in coins and 6 in debris when picked.
INSERT INTO tbl_fate_init (ID, RID, NAME, QUALITY, ATT, ATT_UP, BUYABLE, BUY_CREDIT_NEED, DESCRIPTION) VALUES
    (1300003, 1300003, 'Wolf Spirit',    2, '{"NORMAL_A":12}',  '{"UP_NORMAL_A":6}',  3,  10, 'Lends you its bite.'),
    (1300004, 1300004, 'Boar Spirit',    2, '{"NORMAL_D":10}',  '{"UP_NORMAL_D":5}',  4,  10, 'Lends you its hide.'),
    (1300005, 1300005, 'Stag Spirit',    3, '{"LIFE":260}',     '{"UP_LIFE":120}',    5,  30, 'Lends you its stamina.'),
    (1300006, 1300006, 'Crane Spirit',   3, '{"MAGIC_A":20}',   '{"UP_MAGIC_A":10}',  6,  30, 'Lends you its grace.'),
    (1300007, 1300007, 'Tiger Spirit',   4, '{"NORMAL_A":40}',  '{"UP_NORMAL_A":18}', 7,  60, 'Lends you its stripes.'),
    (1300008, 1300008, 'Serpent Spirit', 4, '{"MAGIC_D":30}',   '{"UP_MAGIC_D":14}',  8,  60, 'Lends you its patience.'),
    (1300009, 1300009, 'Turtle Spirit',  4, '{"NORMAL_D":36}',  '{"UP_NORMAL_D":16}', 9,  60, 'Lends you its shell.'),
    (1300010, 1300010, 'Phoenix Spirit', 5, '{"LIFE":800}',     '{"UP_LIFE":300}',    10, 120, 'Rises from its ashes.'),
    (1300011, 1300011, 'Dragon Spirit',  5, '{"MAGIC_A":70}',   '{"UP_MAGIC_A":30}',  11, 120, 'Older than the hills.'),
    (1300012, 1300012, 'Qilin Spirit',   5, '{"STUNT_A":60}',   '{"UP_STUNT_A":26}',  12, 120, 'Walks on clouds.'),
    (1300013, 1300013, 'Dew Wisp',       1, '{}',               '{}',                 13,  5, 'Feed it to a spirit.'),
    (1300014, 1300014, 'Moss Wisp',      1, '{}',               '{}',                 14,  5, 'Feed it to a spirit.'),
    (1300015, 1300015, 'Gold Wisp',      0, '{}',               '{}',                 0,   0, 'Worth its weight in coins.'),
    (1300016, 1300016, 'Shard Wisp',     6, '{}',               '{}',                 0,   0, 'Breaks into spirit debris.');

-- What a spirit of that quality gives the one that absorbs it.
CREATE TABLE tbl_fate_Quality_init (QUALITY INTEGER PRIMARY KEY, BASE_EXPER INTEGER);
INSERT INTO tbl_fate_Quality_init (QUALITY, BASE_EXPER) VALUES (1, 40), (2, 20), (3, 40), (4, 80), (5, 160);

-- A spirit of QUALITY is of GRADE while its experience is at most UP_EXPER.
CREATE TABLE tbl_fate_LEVEL_init (QUALITY INTEGER, GRADE INTEGER, UP_EXPER INTEGER, PRIMARY KEY (QUALITY, GRADE));
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49)
INSERT INTO tbl_fate_LEVEL_init (QUALITY, GRADE, UP_EXPER)
SELECT 1 + i / 10, 1 + i % 10, (i % 10 + 1) * (i % 10 + 1) * 10 * (1 + i / 10) FROM n;

-- The grids of the spirit bag; those that cost nothing are open from the start.
CREATE TABLE tbl_fate_unlock_BagGrid_init (ID INTEGER PRIMARY KEY, PRICE INTEGER);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 15)
INSERT INTO tbl_fate_unlock_BagGrid_init (ID, PRICE) SELECT i, CASE WHEN i < 8 THEN 0 ELSE 5 * (i - 6) END FROM n;

-- The hero's level that opens slot NUM.
CREATE TABLE tbl_fate_limit_init (NUM INTEGER PRIMARY KEY, GRADE_REQUIRED INTEGER);
INSERT INTO tbl_fate_limit_init (NUM, GRADE_REQUIRED) VALUES
    (1, 1), (2, 1), (3, 5), (4, 10), (5, 15), (6, 20), (7, 25), (8, 30);

-- The five hunters of the house; the fourth may be called for yuanbao.
CREATE TABLE tbl_fate_Hunter_init (
    ID INTEGER PRIMARY KEY, NAME TEXT, RID_N TEXT, RID_S TEXT, COST INTEGER, CAN_YB_CALL INTEGER, COST_YB INTEGER);
INSERT INTO tbl_fate_Hunter_init (ID, NAME, RID_N, RID_S, COST, CAN_YB_CALL, COST_YB) VALUES
    (0, 'Old Ferro', '11701101', '11701111', 100, 0, 0),
    (1, 'Mira',      '11701102', '11701112', 200, 0, 0),
    (2, 'Tobin',     '11701103', '11701113', 400, 0, 0),
    (3, 'Sage Ilse', '11701104', '11701114', 800, 1, 20),
    (4, 'The Hermit','11701105', '11701115', 1600, 0, 0);

-- The server's own: the chance that a hunt calls the next hunter, how many spirits it brings at most, and what.
CREATE TABLE srv_fate_hunter (HID INTEGER PRIMARY KEY, NEXT_CHANCE INTEGER, MOST INTEGER);
INSERT INTO srv_fate_hunter (HID, NEXT_CHANCE, MOST) VALUES (0, 60, 2), (1, 50, 2), (2, 40, 3), (3, 30, 3), (4, 0, 3);
CREATE TABLE srv_fate_drop (HID INTEGER, FATE INTEGER, WEIGHT INTEGER, PRIMARY KEY (HID, FATE));
INSERT INTO srv_fate_drop (HID, FATE, WEIGHT) VALUES
    (0, 1300001, 20), (0, 1300003, 20), (0, 1300004, 20), (0, 1300013, 20), (0, 1300015, 15), (0, 1300016, 5),
    (1, 1300002, 20), (1, 1300003, 20), (1, 1300005, 15), (1, 1300014, 20), (1, 1300015, 15), (1, 1300016, 10),
    (2, 1300005, 20), (2, 1300006, 20), (2, 1300007, 10), (2, 1300013, 20), (2, 1300015, 15), (2, 1300016, 15),
    (3, 1300007, 20), (3, 1300008, 20), (3, 1300009, 20), (3, 1300010, 5),  (3, 1300016, 20), (3, 1300015, 15),
    (4, 1300010, 20), (4, 1300011, 20), (4, 1300012, 20), (4, 1300009, 20), (4, 1300016, 20);
-- Calling the fourth hunter: the VIP level it needs and how often a day.
CREATE TABLE srv_fate_summon (VIP INTEGER, PER_DAY INTEGER);
INSERT INTO srv_fate_summon (VIP, PER_DAY) VALUES (0, 3);
-- What picking a coin or debris spirit pays.
CREATE TABLE srv_fate_worth (QUALITY INTEGER PRIMARY KEY, COIN INTEGER, DEBRIS INTEGER);
INSERT INTO srv_fate_worth (QUALITY, COIN, DEBRIS) VALUES (0, 150, 0), (6, 0, 20);

UPDATE tbl_openfunc SET RELEASED = 1, OPEN_PARA = 8 WHERE ID = 20;
