-- War pets, and what training them costs. RID is the figure's package.

CREATE TABLE tbl_pet_init (
    ID INTEGER PRIMARY KEY, RID INTEGER, HEAD_ICON TEXT, NAME TEXT, QUALITY INTEGER, SCALE REAL, SKILL TEXT,
    FORCE_UP REAL, STUNT_UP REAL, MAGIC_UP REAL, PRICE INTEGER, DESCRIPTION TEXT);
INSERT INTO tbl_pet_init VALUES
    (5000001, 6001, '6001', 'Ember Whelp', 3, 1, '240001', 1.5, 1.0, 2.0, 500,  'Small dragon, large opinions.'),
    (5000002, 6002, '6002', 'Frost Fox',   4, 1, '240002', 1.0, 2.5, 2.0, 1200, 'Leaves no tracks, only frost.'),
    (5000003, 6003, '6003', 'Cinder Drake', 5, 1, '240003#240004', 2.5, 1.5, 2.5, 2400, 'Two breaths, one temper.');

-- The drake's two skills borrow the whelp's breath.
INSERT INTO tbl_skill_conf (ID, NAME, SRC_ID, SKILL_ANM_NAME, TYPE, FACTOR, CD_TIME, MORAL_COST, OPEN_LEVEL, WIDTH, TIPS) VALUES
    (240003, 'Cinder Burst', '6001_111', '111', 2, 1.6, 15, 0, 1, 280, 'Embers burst over all who stand before it.'),
    (240004, 'Ash Wing',     '6001_111', '111', 2, 1.1, 12, 0, 1, 240, 'One beat of its wings, and the air turns to ash.');

-- Yuanbao for locking NUM elements in each of the three ways of training.
CREATE TABLE tbl_FIVE_ATT_LOCK_init (NUM INTEGER PRIMARY KEY, NORMAL INTEGER, IMPROVED INTEGER, ADVANCE INTEGER);
INSERT INTO tbl_FIVE_ATT_LOCK_init VALUES (0, 0, 0, 0), (1, 2, 4, 8), (2, 4, 8, 16), (3, 8, 16, 32), (4, 16, 32, 64);

CREATE TABLE tbl_FIVE_ATT_EXP_init (LEVEL INTEGER PRIMARY KEY, EXP INTEGER);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO tbl_FIVE_ATT_EXP_init SELECT i, 50 * (i + 1) FROM n;

-- DENGJIE is the stage, XINGJI the star within it.
CREATE TABLE tbl_PET_STRENGTHEN_init (
    DENGJIE INTEGER, XINGJI INTEGER, ATT TEXT, EXP INTEGER, COIN INTEGER, YB INTEGER, PRIMARY KEY (DENGJIE, XINGJI));
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 54)
INSERT INTO tbl_PET_STRENGTHEN_init
SELECT i / 11, i % 11,
       printf('{"LIFE":%d,"BASEFORCE":%d,"BASEMAGIC":%d,"BASESTUNT":%d,"PET_PERCENT":%d}', 20 * i, 4 * i, 3 * i, 2 * i, i),
       100 + 20 * i, 500 + 100 * i, 5 + i / 11
FROM n;

-- Yuanbao for leaving a stage.
CREATE TABLE tbl_PET_LEVEL_UP_init (DENGJIE INTEGER PRIMARY KEY, YB INTEGER);
INSERT INTO tbl_PET_LEVEL_UP_init VALUES (0, 0), (1, 20), (2, 40), (3, 80), (4, 160);

-- What the three ways of training take, and the experience that they give an element (the server's own).
INSERT INTO tbl_bag_material_conf (ID, RID, NAME, QUALITY, LEVEL, SELL_PRICE, DESCRIPTION) VALUES
    (1000031, 1000031, 'Spirit Grain',  2, 10,  30, 'Pets eat it, and grow wiser.'),
    (1000032, 1000032, 'Element Shard', 3, 15,  80, 'It hums in five voices.'),
    (1000033, 1000033, 'Star Essence',  4, 20, 200, 'A drop of the sky, bottled.');
CREATE TABLE srv_pet_training (MODE INTEGER PRIMARY KEY, MATERIAL INTEGER, NUM INTEGER, EXP_LOW INTEGER, EXP_HIGH INTEGER);
INSERT INTO srv_pet_training (MODE, MATERIAL, NUM, EXP_LOW, EXP_HIGH) VALUES
    (1, 1000031, 1, 10, 30), (2, 1000032, 1, 30, 60), (3, 1000033, 1, 60, 120);

UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID = 119;
