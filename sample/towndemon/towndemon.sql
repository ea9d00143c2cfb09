-- The town-demon ladder: chapters (CID) of up to five boss stages. SID is the stage's instance id, also its map;
-- BID and ACTION_RID are "#"-lists with the boss and its idle sequence first; SEQNO is the stage's slot, 1 to 5.
-- PASSAWARD is what the first clearing of a day pays, its type-1 goods shown on the ladder.
CREATE TABLE tbl_town_demon_conf (
    CID INTEGER, SID INTEGER PRIMARY KEY, BID TEXT, ACTION_RID TEXT, SEQNO INTEGER, TIME_LIMIT INTEGER,
    PASSAWARD TEXT, MID_RES TEXT, BG_RES TEXT);
INSERT INTO tbl_town_demon_conf (CID, SID, BID, ACTION_RID, SEQNO, TIME_LIMIT, PASSAWARD) VALUES
    (1, 30101, '5015#4002#4002', '100', 1, 180,
     '[{"type":1,"detail":[{"ID":1,"NUM":500},{"ID":1000003,"NUM":2}]}]'),
    (1, 30102, '5016#4007#4007', '100', 2, 180,
     '[{"type":1,"detail":[{"ID":1,"NUM":600},{"ID":1000004,"NUM":2},{"ID":5,"NUM":40}]}]'),
    (1, 30103, '5015#4004#4004#4002', '100', 3, 180,
     '[{"type":1,"detail":[{"ID":1,"NUM":700},{"ID":1000005,"NUM":2},{"ID":5,"NUM":50}]}]'),
    (1, 30104, '5016#4009#4009', '100', 4, 200,
     '[{"type":1,"detail":[{"ID":1,"NUM":800},{"ID":1000006,"NUM":2},{"ID":5,"NUM":60},{"ID":8,"NUM":80}]}]'),
    (1, 30105, '5015#4008#4007#4009', '100', 5, 240,
     '[{"type":1,"detail":[{"ID":1,"NUM":1000},{"ID":1000007,"NUM":1},{"ID":5,"NUM":80}]}]'),
    (2, 30201, '5016#4007#4004', '100', 1, 240,
     '[{"type":1,"detail":[{"ID":1,"NUM":1200},{"ID":1000006,"NUM":3}]}]'),
    (2, 30202, '5015#4009#4002#4008', '100', 2, 240,
     '[{"type":1,"detail":[{"ID":1,"NUM":1500},{"ID":1000007,"NUM":2},{"ID":5,"NUM":100}]}]');

-- The yuanbao that a stage's reset costs, by the resets already bought today.
CREATE TABLE tbl_town_demon_cost_conf (time INTEGER PRIMARY KEY, cost INTEGER);
INSERT INTO tbl_town_demon_cost_conf VALUES (0, 20), (1, 40), (2, 80);

-- Each stage is a one-screen map around its boss, won by felling him.
INSERT INTO tbl_level (ID, CITY_ID, PRE_ID, LEVEL_NUM, BID, DROP_ID, LEVEL_NAME, LEVEL_DESC) VALUES
    (30101, 0, 0,  2, 5015, 0, 'Ogre Yard',      ''),
    (30102, 0, 0,  3, 5016, 0, 'Lich Vault',     ''),
    (30103, 0, 0,  4, 5015, 0, 'Wolf Pen',       ''),
    (30104, 0, 0,  5, 5016, 0, 'Cinder Hall',    ''),
    (30105, 0, 0,  6, 5015, 0, 'Ogre Throne',    ''),
    (30201, 0, 0,  7, 5016, 0, 'Bone Gallery',   ''),
    (30202, 0, 0,  8, 5015, 0, 'Grum''s Larder', '');
INSERT INTO tbl_pass_config (ID, LEVEL_ID, THEME, PASS_TYPE, PASS_TIME, DRAMA_ID, SUPPLY_RES) VALUES
    (30101, 1, 'cave',    '2', 180, '', '7001#300#60'),
    (30102, 1, 'ruins',   '2', 180, '', '7001#300#160'),
    (30103, 1, 'forest',  '2', 180, '', '7001#300#60'),
    (30104, 1, 'volcano', '2', 200, '', '7001#300#160'),
    (30105, 1, 'cave',    '2', 240, '', '7001#300#60'),
    (30201, 1, 'ruins',   '2', 240, '', '7001#300#160'),
    (30202, 1, 'swamp',   '2', 240, '', '7001#300#60');

-- The ladder opens from the activity panel once a hero can fight its first stage.
UPDATE tbl_openfunc SET RELEASED = 1, OPEN_PARA = 5 WHERE ID = 302;
