-- Everything a player can own, a table per range of goods ids. RID names the icon in "20000/daoju_icon/".

CREATE TABLE tbl_bag_material_conf (
    ID INTEGER PRIMARY KEY, RID INTEGER, NAME TEXT, QUALITY INTEGER, LEVEL INTEGER, SELL_PRICE INTEGER,
    DESCRIPTION TEXT);
INSERT INTO tbl_bag_material_conf VALUES
    (1000001, 1000001, 'Moss Jelly',   1,  1,  10, 'Still wobbling.'),
    (1000002, 1000002, 'Wolf Fang',    2,  2,  25, 'Sharp enough to sew leather.'),
    (1000003, 1000003, 'Iron Ore',     2,  3,  40, 'Brann can never have enough.'),
    (1000004, 1000004, 'Glowcap',      2,  4,  45, 'Bright enough to read by.'),
    (1000005, 1000005, 'Old Bone',     3,  5,  70, 'It rattles when no one looks.'),
    (1000006, 1000006, 'Cinder Heart', 4,  8, 150, 'An ember that never cools.'),
    (1000007, 1000007, 'Star Shard',   5, 10, 400, 'A splinter of the Hearthstar.');

-- JOB is the occupation that may wear a piece, POSITION its slot; an "_UP" column is the gain per reinforcement.
-- Some screens read the name and the icon as ENAME and ERID.
CREATE TABLE tbl_bag_equipmaterial_conf (
    ID INTEGER PRIMARY KEY, RID INTEGER, NAME TEXT, QUALITY INTEGER, POSITION INTEGER, JOB INTEGER, NEEDL INTEGER,
    BASE_PRICE INTEGER, DESCRIPTION TEXT, COOLTIME INTEGER DEFAULT 60,
    NORMAL_A INTEGER DEFAULT 0, NORMAL_A_UP INTEGER DEFAULT 0, NORMAL_D INTEGER DEFAULT 0, NORMAL_D_UP INTEGER DEFAULT 0,
    STUNT_A INTEGER DEFAULT 0, STUNT_A_UP INTEGER DEFAULT 0, STUNT_D INTEGER DEFAULT 0, STUNT_D_UP INTEGER DEFAULT 0,
    MAGIC_A INTEGER DEFAULT 0, MAGIC_A_UP INTEGER DEFAULT 0, MAGIC_D INTEGER DEFAULT 0, MAGIC_D_UP INTEGER DEFAULT 0,
    LIFE INTEGER DEFAULT 0, LIFE_UP INTEGER DEFAULT 0, ENAME TEXT, ERID INTEGER);
INSERT INTO tbl_bag_equipmaterial_conf (ID, RID, NAME, QUALITY, POSITION, JOB, NEEDL, BASE_PRICE, DESCRIPTION,
                                        NORMAL_A, NORMAL_A_UP, STUNT_A, STUNT_A_UP, MAGIC_A, MAGIC_A_UP) VALUES
    (1100001, 1100001, 'Iron Sword',  2, 1, 0, 1, 200, 'Honest steel.',          20, 4, 16, 3,  0, 0),
    (1100002, 1100002, 'Ember Staff', 2, 1, 1, 1, 200, 'Warm to the touch.',     16, 3,  0, 0, 20, 4),
    (1100003, 1100003, 'Yew Bow',     2, 1, 2, 1, 200, 'It hums when drawn.',    18, 4, 18, 3,  0, 0),
    (1100004, 1100004, 'Dawn Blade',  4, 1, 0, 8, 900, 'Forged at first light.', 60, 9, 48, 7,  0, 0);
INSERT INTO tbl_bag_equipmaterial_conf (ID, RID, NAME, QUALITY, POSITION, JOB, NEEDL, BASE_PRICE, DESCRIPTION,
                                        NORMAL_D, NORMAL_D_UP, STUNT_D, STUNT_D_UP, MAGIC_D, MAGIC_D_UP,
                                        LIFE, LIFE_UP) VALUES
    (1100011, 1100011, 'Guard Helm',  2, 2, 0, 1, 150, 'Dented, but on the outside.',  8, 2, 6, 1,  4, 1,  40, 10),
    (1100012, 1100012, 'Silk Robe',   3, 3, 1, 3, 320, 'Singed only at the hem.',      6, 1, 6, 1, 14, 3,  90, 18),
    (1100013, 1100013, 'Trail Boots', 1, 4, 2, 1,  80, 'They know the way home.',      4, 1, 4, 1,  4, 1,  30,  8);
UPDATE tbl_bag_equipmaterial_conf SET ENAME = NAME, ERID = RID;

-- What the step from LEVEL to the next costs; ZK_COST is the price after paying ZK_YUANBAO for a discount.
CREATE TABLE tbl_equip_reinforce_conf (
    LEVEL INTEGER, QUALITY INTEGER, POSITION INTEGER, COST INTEGER, ZK_COST INTEGER, ZK_YUANBAO INTEGER,
    PRIMARY KEY (POSITION, QUALITY, LEVEL)) WITHOUT ROWID;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO tbl_equip_reinforce_conf
SELECT level.i, quality.i, slot.i, 50 * level.i * quality.i, 40 * level.i * quality.i, 1 + level.i / 5
FROM n level, n quality, n slot WHERE quality.i <= 5 AND slot.i <= 6;

CREATE TABLE tbl_bag_rock_init (
    ID INTEGER PRIMARY KEY, RID INTEGER, NAME TEXT, QUALITY INTEGER, TYPE INTEGER, GRADE INTEGER, PRICE INTEGER,
    SELL_PRICE INTEGER, EFFECT_DESC TEXT, DESCRIPTION TEXT);
INSERT INTO tbl_bag_rock_init VALUES
    (1200011, 1200011, 'Rough Ruby',     2, 1, 1, 100, 25, 'Attack +10',  'Set it in a weapon.'),
    (1200012, 1200011, 'Cut Ruby',       3, 1, 2, 300, 75, 'Attack +25',  'Set it in a weapon.'),
    (1200021, 1200021, 'Rough Sapphire', 2, 2, 1, 100, 25, 'Defence +6',  'Set it in armour.'),
    (1200022, 1200021, 'Cut Sapphire',   3, 2, 2, 300, 75, 'Defence +15', 'Set it in armour.');

CREATE TABLE tbl_fate_init (
    ID INTEGER PRIMARY KEY, RID INTEGER, NAME TEXT, QUALITY INTEGER, ATT TEXT, ATT_UP TEXT, BUYABLE INTEGER,
    BUY_CREDIT_NEED INTEGER, DESCRIPTION TEXT);
INSERT INTO tbl_fate_init VALUES
    (1300001, 1300001, 'Bear Spirit', 2, '{"LIFE":120}',    '{"UP_LIFE":60}',     1, 10, 'Lends you its bulk.'),
    (1300002, 1300002, 'Hawk Spirit', 3, '{"NORMAL_A":15}', '{"UP_NORMAL_A":8}',  2, 30, 'Lends you its talons.');

CREATE TABLE tbl_bag_talisman_conf (ID INTEGER PRIMARY KEY, RID INTEGER, NAME TEXT, QUALITY INTEGER, DESCRIPTION TEXT);
INSERT INTO tbl_bag_talisman_conf VALUES (1400001, 1400001, 'Lucky Clover', 3, 'Four leaves, none of them glued.');

-- NUM cards call the pet PETID.
CREATE TABLE tbl_Bag_Card_init (
    ID INTEGER PRIMARY KEY, RID INTEGER, NAME TEXT, QUALITY INTEGER, LEVEL INTEGER, SELL_PRICE INTEGER, PETID INTEGER,
    NUM INTEGER, DESCRIPTION TEXT);
INSERT INTO tbl_Bag_Card_init VALUES
    (2200001, 2200001, 'Fox Card',   4, 5, 200, 5000002, 5, 'Five of these call a Frost Fox.'),
    (2200002, 2200002, 'Whelp Card', 3, 1, 100, 5000001, 1, 'Calls an Ember Whelp.');

-- SHOW_TYPE 1 shows the name as text; any other shows the picture RID_EXT.
CREATE TABLE tbl_title_conf (
    ID INTEGER PRIMARY KEY, RID INTEGER, NAME TEXT, QUALITY INTEGER, TYPE INTEGER, SHOW_TYPE INTEGER, RID_EXT TEXT,
    ATT TEXT, DESCRIPTION TEXT);
INSERT INTO tbl_title_conf VALUES
    (4000001, 4000001, 'Wayfarer',  2, 1, 1, '', '{"LIFE":50}',                'Has seen both ends of the road.'),
    (4000002, 4000001, 'Ogre Bane', 4, 2, 1, '', '{"NORMAL_A":20,"LIFE":100}', 'Sent the Ogre King to bed.');

-- CONFIG lists what a gift holds: award type 0 for certain, the others by chance.
CREATE TABLE tbl_bag_exchange_conf (
    ID INTEGER PRIMARY KEY, RID INTEGER, NAME TEXT, QUALITY INTEGER, LEVEL INTEGER, SELL_PRICE INTEGER, CONFIG TEXT,
    DESCRIPTION TEXT);
INSERT INTO tbl_bag_exchange_conf VALUES
    (9000001, 9000001, 'Welcome Gift', 3, 1, 50,
     '[{"type":0,"detail":[{"ID":1,"NUM":1000},{"ID":1000003,"NUM":3}]},{"type":1,"detail":[{"ID":1200011,"NUM":1,"RATE":30}]}]',
     'From all of Oakvale.');

-- Read through SQLquery; the guild war and the activities bring their rows with their screens.
CREATE TABLE tbl_FactionFighting_Base_conf (
    ID INTEGER, NAME TEXT, CountDown_time INTEGER, NORMAL_RES TEXT, SELECT_RES TEXT, NAME_RES TEXT, TITLE_RES TEXT,
    begin_time INTEGER, bid_start_hour INTEGER, bid_start_minus INTEGER, bid_end_hour INTEGER, bid_end_minus INTEGER,
    RES_POS_X INTEGER, RES_POS_Y INTEGER, NAME_POS_X INTEGER, NAME_POS_Y INTEGER);
CREATE TABLE tbl_activity_open_conf (FUN_ID INTEGER, RES_ID TEXT, POSITION INTEGER);
