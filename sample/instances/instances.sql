-- Instances have ids that do not divide by 100. LEVEL_NUM is the level of the monsters and BID the boss.
-- The sandbox alone reads PRE_ID, the instance to clear first, and DROP_ID, the material won here.
CREATE TABLE tbl_level (
    ID INTEGER PRIMARY KEY, CITY_ID INTEGER, PRE_ID INTEGER, LEVEL_NUM INTEGER, BID INTEGER, DROP_ID INTEGER,
    LEVEL_NAME TEXT, LEVEL_DESC TEXT, MINMAP_RES TEXT, MID_RES TEXT, BG_RES TEXT, TIMELIMIT INTEGER, PASSTYPE TEXT);
INSERT INTO tbl_level (ID, CITY_ID, PRE_ID, LEVEL_NUM, BID, DROP_ID, LEVEL_NAME, LEVEL_DESC) VALUES
    (101, 100,   0,  1,    0, 1000001, 'Mossy Trail',  'A pleasant walk, until the moss began walking too.'),
    (102, 100, 101,  2,    0, 1000002, 'Wolf Hollow',  'The pack has grown bold since the star went out. They come from both sides.'),
    (103, 100, 102,  3, 5015, 1000003, 'Ogre Den',     'Fight past the goblins in the yard, then go underground and wake the King.'),
    (104, 100, 103,  4,    0, 1000004, 'Spore Grove',  'Half the mushrooms here give light. The other half give chase.'),
    (105, 100, 104,  5,    0, 1000003, 'Old Mine',     'The night shift never ended. Watch the floor for spikes.'),
    (106, 100, 105,  6, 5016, 1000005, 'Bone Crypt',   'Something under the hill has been buying stolen light.'),
    (107, 100, 106,  7,    0, 1000002, 'Stone Bridge', 'Fell ten raiders within ninety seconds, and the rest will run.'),
    (108, 100, 107,  8,    0, 1000006, 'Cinder Pass',  'The only road to Ashford, and the imps have set it alight.'),
    (109, 100, 108,  9, 5015, 1000006, 'Grum''s Gate', 'The Ogre King guards the border now, and he is paid by the pie.'),
    (201, 200, 109, 10,    0, 1000006, 'Ash Road',     'Nothing grows here but the wolves.'),
    (202, 200, 201, 11,    0, 1000005, 'Grave Field',  'Ashford''s ancestors are up and about, and they have kept their bows.'),
    (203, 200, 202, 12, 5016, 1000007, 'Dark Spire',   'Morvane waits at the top with the Hearthstar in his lap.'),
    (10003, 0,   0,  1,    0,       0, 'The Arena',    'Two go in.'),
    (10004, 0,   0,  1, 5015,       0, 'The Shrine',   'Where it all began.');

-- A row for each stage (LEVEL_ID from 1).
--   PASS_TYPE   1 defeat all, 2 defeat the boss, "3:n" defeat n; PASS_TIME is in seconds
--   DRAMA_ID    entries of drama#wave#when, where when is 1 before the wave or 2 after it
--   SUPPLY_RES  entries of supply#x#y
CREATE TABLE tbl_pass_config (
    ID INTEGER, LEVEL_ID INTEGER, THEME TEXT, PASS_TYPE TEXT, PASS_TIME INTEGER, DRAMA_ID TEXT, SUPPLY_RES TEXT,
    SUPPLY_RATE INTEGER DEFAULT 100, TRANSFER_POINT_X INTEGER DEFAULT 1250, TRANSFER_POINT_Y INTEGER DEFAULT 110,
    ORDER_NO TEXT, MID_RES TEXT, BG_RES TEXT, PRIMARY KEY (ID, LEVEL_ID));
INSERT INTO tbl_pass_config (ID, LEVEL_ID, THEME, PASS_TYPE, PASS_TIME, DRAMA_ID, SUPPLY_RES) VALUES
    (101,   1, 'meadow',  '1',    180, '',                    '7001#1180#150'),
    (102,   1, 'forest',  '1',    180, '',                    '7001#360#130,7001#1180#60'),
    (103,   1, 'forest',  '1',    180, '10301#1#1',           '7001#330#50,7002#1260#170'),
    (103,   2, 'cave',    '2',    240, '10302#2#1,10303#2#2', '7001#360#170,7001#1100#50'),
    (104,   1, 'swamp',   '1',    180, '',                    '7001#340#60,7001#1150#160'),
    (105,   1, 'cave',    '1',    180, '',                    '7001#340#170,7001#1150#50'),
    (106,   1, 'ruins',   '2',    240, '10601#2#1',           '7001#1100#170,7003#330#60'),
    (107,   1, 'meadow',  '3:10',  90, '',                    '7003#350#110,7001#1160#60'),
    (108,   1, 'volcano', '1',    180, '',                    '7001#340#160,7001#1150#60'),
    (109,   1, 'volcano', '1',    180, '',                    '7001#340#60,7001#1150#160'),
    (109,   2, 'ruins',   '2',    240, '10901#2#1',           '7001#1100#50'),
    (201,   1, 'volcano', '1',    180, '',                    '7001#340#60,7001#1150#160'),
    (202,   1, 'swamp',   '1',    180, '',                    '7001#340#160,7001#1150#60'),
    (203,   1, 'ruins',   '1',    180, '',                    '7001#340#60,7001#1150#160'),
    (203,   2, 'cave',    '2',    300, '20301#2#1,20302#2#2', '7001#1100#50,7001#1100#180'),
    (10003, 1, 'ruins',   '1',    120, '',                    ''),
    (10004, 1, 'ruins',   '2',      0, '10101#1#1,10102#2#2', '');

-- The monsters of each wave. A wave fills one screen of its stage; a machine must stand in a stage's first wave.
CREATE TABLE srv_wave (INSTANCE INTEGER, STAGE INTEGER, WAVE INTEGER, MONSTERS TEXT, PRIMARY KEY (INSTANCE, STAGE, WAVE));
INSERT INTO srv_wave VALUES
    (101, 1, 1, '4000,4000,4000'),                (101, 1, 2, '4000,4000,4002,4000'),
    (102, 1, 1, '4004,4000,4004'),                (102, 1, 2, '4004,4004,4002,4004,4004'),
    (103, 1, 1, '4002,4002,4000,4100'),           (103, 1, 2, '4002,4004,4002,4004,4002'),
    (103, 2, 1, '4002,4007,4002'),                (103, 2, 2, '5015,4002,4002'),
    (104, 1, 1, '4008,4000,4008,4000'),           (104, 1, 2, '4008,4008,4004,4000,4008,4000'),
    (105, 1, 1, '4007,4002,4007,4002,4101'),      (105, 1, 2, '4002,4007,4008,4007,4002,4007'),
    (106, 1, 1, '4007,4007,4004,4004,4007,4101'), (106, 1, 2, '5016,4007,4007'),
    (107, 1, 1, '4002,4002,4004,4002,4004,4002'), (107, 1, 2, '4002,4004,4002,4007,4002,4004'),
    (108, 1, 1, '4009,4002,4009,4002,4100'),      (108, 1, 2, '4009,4009,4004,4002,4009,4004'),
    (109, 1, 1, '4002,4009,4002,4004,4100'),      (109, 1, 2, '4004,4004,4009,4002,4002'),
    (109, 2, 1, '4002,4007,4002,4007'),           (109, 2, 2, '5015,4009,4002,4002'),
    (201, 1, 1, '4004,4004,4009,4004,4004'),      (201, 1, 2, '4004,4009,4004,4009,4004,4004,4004'),
    (202, 1, 1, '4007,4008,4007,4008,4007,4101'), (202, 1, 2, '4007,4007,4008,4004,4007,4008,4007'),
    (203, 1, 1, '4007,4009,4002,4007,4100'),      (203, 1, 2, '4009,4004,4007,4008,4009,4004'),
    (203, 2, 1, '4007,4007,4009,4009,4101'),      (203, 2, 2, '5016,4007,4009,4007');

-- Every stage has two waves, numbered through the whole instance; its pictures follow from its theme.
UPDATE tbl_pass_config SET
    ORDER_NO = printf('%d,%d', 2 * LEVEL_ID - 1, 2 * LEVEL_ID),
    MID_RES = printf('{%s_1.png,%s_2.png}', THEME, THEME),
    BG_RES = printf('{%s_far.jpg}', THEME);
UPDATE tbl_level SET (MID_RES, BG_RES, TIMELIMIT, PASSTYPE) =
    (SELECT MID_RES, BG_RES, PASS_TIME, PASS_TYPE FROM tbl_pass_config WHERE ID = tbl_level.ID AND LEVEL_ID = 1);
UPDATE tbl_level SET MINMAP_RES = 11902000 + ID WHERE CITY_ID > 0;
