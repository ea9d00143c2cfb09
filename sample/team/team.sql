-- Team instances, fought by two to four heroes together. LEVEL_NUM is the level a hero needs, and also that of the
-- monsters; AWARD lists what each member is paid for a win. A map has a section of 800 for each wave.
CREATE TABLE tbl_PVEscenes_conf (
    ID INTEGER PRIMARY KEY, LEVEL_NAME TEXT, LEVEL_NUM INTEGER, LEVEL_DESC TEXT, AWARD TEXT, MINMAP_RES TEXT,
    MID_RES TEXT, BG_RES TEXT);
INSERT INTO tbl_PVEscenes_conf VALUES
    (12101, 'Slime Pits',    1, 'Jelly everywhere. Bring friends and a mop.',
     '{"ID":1,"NUM":300},{"ID":8,"NUM":60},{"ID":1000001,"NUM":3},{"ID":1000002,"NUM":1}',
     '11903101', '{meadow_1.png,meadow_2.png}', '{meadow_far.jpg}'),
    (12102, 'Raider Camp',   2, 'The goblins have a camp now. Three waves, four minutes.',
     '{"ID":1,"NUM":450},{"ID":5,"NUM":30},{"ID":1000003,"NUM":2},{"ID":1100001,"NUM":1}',
     '11903102', '{forest_1.png,forest_2.png,forest_1.png}', '{forest_far.jpg}'),
    (12103, 'Ogre Kitchen',  4, 'Grum is cooking. Do not become the soup.',
     '{"ID":1,"NUM":700},{"ID":8,"NUM":120},{"ID":1000004,"NUM":2},{"ID":1100004,"NUM":1}',
     '11903103', '{cave_1.png,cave_2.png}', '{cave_far.jpg}'),
    (12104, 'Bone Parade',   8, 'The dead march on the first night of every month.',
     '{"ID":1,"NUM":900},{"ID":1000005,"NUM":3}',
     '11903104', '{ruins_1.png,ruins_2.png}', '{ruins_far.jpg}'),
    (12105, 'Ember Forge',  12, 'The imps stole a forge and want it back warm.',
     '{"ID":1,"NUM":1200},{"ID":1000006,"NUM":2}',
     '11903105', '{volcano_1.png,volcano_2.png}', '{volcano_far.jpg}'),
    (12106, 'Starfall Rim', 15, 'Where the last shard of the Hearthstar came down.',
     '{"ID":1,"NUM":1500},{"ID":1000007,"NUM":1}',
     '11903106', '{swamp_1.png,swamp_2.png}', '{swamp_far.jpg}');

-- The rule of each: TIMELIMIT in seconds, 0 for none; PASSTYPE as for the instances. CITY_ID 0 keeps them out of
-- every city's list.
INSERT INTO tbl_level (ID, CITY_ID, PRE_ID, LEVEL_NUM, BID, DROP_ID, LEVEL_NAME, LEVEL_DESC, TIMELIMIT, PASSTYPE) VALUES
    (12101, 0, 0,  1,    0, 0, 'Slime Pits',   '', 0,   ''),
    (12102, 0, 0,  2,    0, 0, 'Raider Camp',  '', 240, '1'),
    (12103, 0, 0,  4, 5015, 0, 'Ogre Kitchen', '', 300, '2'),
    (12104, 0, 0,  8,    0, 0, 'Bone Parade',  '', 240, '3:8'),
    (12105, 0, 0, 12,    0, 0, 'Ember Forge',  '', 240, '1'),
    (12106, 0, 0, 15, 5016, 0, 'Starfall Rim', '', 300, '2');

-- The sandbox alone reads these: the fights a hero has each day, and the monsters of each wave.
CREATE TABLE srv_team_fight (ID INTEGER PRIMARY KEY, FIGHTS INTEGER);
INSERT INTO srv_team_fight VALUES (12101, 3), (12102, 3), (12103, 2), (12104, 2), (12105, 2), (12106, 1);
CREATE TABLE srv_team_wave (INSTANCE INTEGER, WAVE INTEGER, MONSTERS TEXT, PRIMARY KEY (INSTANCE, WAVE));
INSERT INTO srv_team_wave VALUES
    (12101, 1, '4000,4000,4000'),           (12101, 2, '4000,4000,4002,4000'),
    (12102, 1, '4002,4002,4004'),           (12102, 2, '4002,4007,4002'),      (12102, 3, '4004,4002,4004,4002'),
    (12103, 1, '4002,4008,4002,4008'),      (12103, 2, '5015,4002,4002'),
    (12104, 1, '4007,4007,4004,4007'),      (12104, 2, '4007,4004,4007,4007'),
    (12105, 1, '4009,4009,4002,4009'),      (12105, 2, '4009,4004,4009,4002'),
    (12106, 1, '4007,4009,4008,4007'),      (12106, 2, '5016,4009,4007');

-- The activity panel's way into the lobby, open from the level at which the panel itself opens, so that the level on
-- its tile is the one from which a hero can touch it.
UPDATE tbl_openfunc SET RELEASED = 1, OPEN_PARA = (SELECT OPEN_PARA FROM tbl_openfunc WHERE ID = 42) WHERE ID = 305;
UPDATE tbl_activity_open_conf SET OPEN_LV = (SELECT OPEN_PARA FROM tbl_openfunc WHERE ID = 42) WHERE FUN_ID = 305;
