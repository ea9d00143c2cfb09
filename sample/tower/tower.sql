-- The tower's floors: levels 1 to 108 through its three palaces of 36, each level named as a floor of its palace.
INSERT INTO tbl_ClimbingTower_Config_conf (ID, LAYER_NAME)
WITH RECURSIVE level(id) AS (SELECT 11 UNION ALL SELECT id + 1 FROM level WHERE id < 108)
SELECT id, 'Floor ' || id FROM level;

-- What each of the first four places of the tower's ranking earns, a line of its panel between each "#".
CREATE TABLE tbl_ClimbingTower_RankAward_conf (ID INTEGER PRIMARY KEY, DESCRIBE TEXT);
INSERT INTO tbl_ClimbingTower_RankAward_conf (ID, DESCRIBE) VALUES
    (1, 'First place, each Monday:#3000 coins#50 yuanbao#The title "Tower Lord"'),
    (2, 'Second place, each Monday:#2000 coins#30 yuanbao'),
    (3, 'Third place, each Monday:#1500 coins#20 yuanbao'),
    (4, 'Places 4 to 10, each Monday:#1000 coins#10 yuanbao');

-- A climb's fight is one screen, which every floor fills anew with the monsters that the server sends. Its rule:
-- defeat them all within the time, which the server sets for each floor.
INSERT INTO tbl_level (ID, CITY_ID, PRE_ID, LEVEL_NUM, BID, DROP_ID, LEVEL_NAME, LEVEL_DESC) VALUES
    (20000, 0, 0, 1, 0, 0, 'The Tower', '');
INSERT INTO tbl_pass_config (ID, LEVEL_ID, THEME, PASS_TYPE, PASS_TIME, DRAMA_ID, SUPPLY_RES) VALUES
    (20000, 1, 'tower', '1', 90, '', '');
UPDATE tbl_pass_config SET ORDER_NO = '1', MID_RES = '{tower_1.png}', BG_RES = '{tower_far.jpg}' WHERE ID = 20000;
UPDATE tbl_level SET (MID_RES, BG_RES, TIMELIMIT, PASSTYPE) =
    (SELECT MID_RES, BG_RES, PASS_TIME, PASS_TYPE FROM tbl_pass_config WHERE ID = 20000 AND LEVEL_ID = 1)
    WHERE ID = 20000;

-- The tower opens in the activities at the level that they name.
UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID = 316;

-- The server's palaces: the monsters of a floor (the first FIRST_COUNT, one more every MORE_EVERY floors, at most
-- MOST), their level (LEVEL, one more every four floors), the boss of every BOSS_EVERY-th floor, and what a floor
-- of an award climb pays, more on every sixth.
CREATE TABLE srv_tower_palace (
    PALACE INTEGER PRIMARY KEY, MONSTERS TEXT, BOSS INTEGER, FIRST_COUNT INTEGER, MORE_EVERY INTEGER, MOST INTEGER,
    BOSS_EVERY INTEGER, LEVEL INTEGER, AWARD TEXT, SIXTH_AWARD TEXT);
INSERT INTO srv_tower_palace VALUES
    (1, '4000,4002,4004', 5015, 3, 6, 8, 6, 3, '[{"ID":1,"NUM":200},{"ID":5,"NUM":20}]',
     '[{"ID":1,"NUM":500},{"ID":5,"NUM":50},{"ID":1000003,"NUM":2},{"ID":1000004,"NUM":1}]'),
    (2, '4007,4008,4002', 5016, 4, 6, 10, 6, 8, '[{"ID":1,"NUM":400},{"ID":5,"NUM":40}]',
     '[{"ID":1,"NUM":900},{"ID":5,"NUM":80},{"ID":1000005,"NUM":2},{"ID":1000006,"NUM":1}]'),
    (3, '4009,4004,4008', 5015, 5, 6, 12, 6, 12, '[{"ID":1,"NUM":600},{"ID":5,"NUM":60}]',
     '[{"ID":1,"NUM":1400},{"ID":5,"NUM":120},{"ID":1000006,"NUM":2},{"ID":1000007,"NUM":1}]');

-- The yuanbao that the day's purchases of an award climb cost, as the texts "CLIMBING_TOWER_BUY_TIMES_PRICE1" to "4"
-- tell them.
CREATE TABLE srv_tower_price (PURCHASE INTEGER PRIMARY KEY, YUANBAO INTEGER);
INSERT INTO srv_tower_price VALUES (1, 20), (2, 40), (3, 60), (4, 80);
