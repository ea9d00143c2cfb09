-- Monsters: their figure (RID), skills and temper. Waits are in milliseconds, rates in percent.
-- The sandbox alone reads TYPE (1 monster, 2 boss, 3 machine), PA (the blows a boss takes before it falls over), and
-- LIFE and ATTACK, which are percentages of what goes with the level in srv_growth.
CREATE TABLE tbl_monster_conf (
    ID INTEGER PRIMARY KEY, NAME TEXT, TYPE INTEGER, LIFE INTEGER, ATTACK INTEGER, pugong TEXT, juegong TEXT,
    SPEED INTEGER, ATTACKRATE INTEGER, ATTACKWAIT INTEGER, READYWAIT INTEGER,
    WAITRATE INTEGER DEFAULT 8, MOVERATE INTEGER DEFAULT 20, SKILLRATE INTEGER DEFAULT 35,
    ALARMRADIU INTEGER DEFAULT 900, PATHTIME INTEGER DEFAULT 900, PA INTEGER DEFAULT 0,
    ENTITY_RECT TEXT DEFAULT '{{-30,0},{60,80}}', RID TEXT, HEAD_ICON TEXT, FIGHT_HEAD_ICON TEXT);
INSERT INTO tbl_monster_conf (ID, NAME, TYPE, LIFE, ATTACK, pugong, juegong, SPEED, ATTACKRATE, ATTACKWAIT, READYWAIT) VALUES
    (4000, 'Moss Slime',         1,  34,  72, '40001', '',             90, 70,  450, 500),
    (4002, 'Goblin Raider',      1,  52,  76, '40021', '40022',       140, 80,  300, 350),
    (4004, 'Dusk Wolf',          1,  42,  70, '40041', '40042',       200, 85,  250, 400),
    (4007, 'Bone Archer',        1,  36,  68, '40071', '',            100, 75,  800, 500),
    (4008, 'Sporecap',           1,  68,  80, '40081', '40082',        80, 80,  350, 400),
    (4009, 'Cinder Imp',         1,  36,  68, '40091', '',            140, 75,  750, 500),
    (5015, 'Grum the Ogre King', 2, 460, 102, '50151', '50152,50153', 110, 85,  400, 500),
    (5016, 'Morvane the Lich',   2, 420,  98, '50161', '50162,50163',  95, 85,  400, 500),
    (4100, 'Flame Totem',        3, 100,  80, '41001', '',              1,  0, 2500,   0),
    (4101, 'Spike Trap',         3, 100,  80, '41011', '',              1,  0, 2500,   0);
UPDATE tbl_monster_conf SET RID = ID, HEAD_ICON = ID, FIGHT_HEAD_ICON = ID;
UPDATE tbl_monster_conf SET PA = 600, SKILLRATE = 50, ENTITY_RECT = '{{-50,0},{100,90}}' WHERE TYPE = 2;

-- The prologue is fought without the server, so its monsters are spelled out here. Nobody should lose it.
CREATE TABLE tbl_new_packaging_monster_conf (iIndex INTEGER, ID INTEGER, X INTEGER, Y INTEGER);
INSERT INTO tbl_new_packaging_monster_conf VALUES
    (1, 4002, 520, 60), (1, 4002, 600, 170), (1, 4002, 680, 110), (1, 4004, 740, 50),
    (2, 5015, 1450, 110), (2, 4002, 1360, 50), (2, 4002, 1380, 180);

CREATE TABLE tbl_new_packaging_monster_info_conf (
    ID INTEGER PRIMARY KEY, NAME TEXT, RID TEXT, iType INTEGER, pugong TEXT, juegong TEXT, SPEED INTEGER, LIFE INTEGER,
    iLevel INTEGER DEFAULT 1,
    NORMAL_A INTEGER DEFAULT 45, STUNT_A INTEGER DEFAULT 45, MAGIC_A INTEGER DEFAULT 45,
    NORMAL_D INTEGER DEFAULT 10, STUNT_D INTEGER DEFAULT 10, MAGIC_D INTEGER DEFAULT 10,
    ANTI_OB REAL DEFAULT 0, OUTBREAK REAL DEFAULT 0, TOUGH REAL DEFAULT 0, HIT REAL DEFAULT 0, DODGE REAL DEFAULT 0,
    RESIST REAL DEFAULT 0, PIERCE REAL DEFAULT 0, BISHA REAL DEFAULT 0, ADD_HURT REAL DEFAULT 0, DEC_HURT REAL DEFAULT 0,
    FLY INTEGER DEFAULT 1, ISHIT INTEGER DEFAULT 1, JIANGZHI INTEGER DEFAULT 1, TIAOKONG INTEGER DEFAULT 1,
    JITUI INTEGER DEFAULT 1);
INSERT INTO tbl_new_packaging_monster_info_conf (ID, NAME, RID, iType, pugong, juegong, SPEED, LIFE)
SELECT ID, NAME, ID, TYPE, pugong, substr(juegong, 1, 5), SPEED, 7 * LIFE
FROM tbl_monster_conf WHERE ID IN (SELECT ID FROM tbl_new_packaging_monster_conf);
