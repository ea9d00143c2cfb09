-- Skills. SRC_ID is the package and SKILL_ANM_NAME its sequence, whose events say when and where a skill hits.
--   TYPE     which attack meets which defence: 0 normal, 1 stunt, 2 magic
--   FACTOR   multiplies every hit of the skill
--   WIDTH    how near the computer comes before it uses the skill; with Y and HEIGHT, how well it lines up
--   PROTECT_ATTACK  what a hit counts towards knocking a boss over; SKILL_WEAK, how many hits in a row he minds
CREATE TABLE tbl_skill_conf (
    ID INTEGER PRIMARY KEY, NAME TEXT, SRC_ID TEXT, SKILL_ANM_NAME TEXT, TYPE INTEGER DEFAULT 0, FACTOR REAL,
    CD_TIME REAL DEFAULT 0, MORAL_COST INTEGER DEFAULT 0, OPEN_LEVEL INTEGER DEFAULT 1, START_LEVEL INTEGER DEFAULT 1,
    X REAL DEFAULT 0, Y REAL DEFAULT 25, WIDTH REAL, HEIGHT REAL DEFAULT 1, ICON_ID TEXT DEFAULT '', TIPS TEXT DEFAULT '',
    MOVE_FORWARD INTEGER DEFAULT 0, HIT_BACK_LEN INTEGER DEFAULT 70, HIT_BACK_CORRECT_LEN INTEGER DEFAULT 0,
    HIT_BACK_MOVE_SPEED INTEGER DEFAULT 400, HIT_FLY_TIME INTEGER DEFAULT 0, HIT_DOWN_TIME INTEGER DEFAULT 0,
    HIT_FLOAT_LEN INTEGER DEFAULT 0, BE_HIT_EFFECT TEXT DEFAULT '801', PROTECT_ATTACK INTEGER DEFAULT 40,
    SKILL_WEAK TEXT DEFAULT '3,2');

-- The three steps of each class's normal attack.
INSERT INTO tbl_skill_conf (ID, NAME, SRC_ID, SKILL_ANM_NAME, FACTOR, WIDTH) VALUES
    (100010, 'Cut',         '10_102', 'cut',      0.9, 105),
    (100020, 'Backhand',    '10_102', 'backhand', 1.0, 105),
    (100030, 'Cleave',      '10_102', 'cleave',   1.5, 125),
    (120001, 'Spark',       '20_102', 'first',    0.9, 300),
    (120002, 'Spark',       '20_102', 'second',   0.9, 300),
    (120003, 'Comet',       '20_102', 'third',    1.6, 300),
    (130001, 'Shot',        '30_102', 'first',    0.9, 340),
    (130002, 'Shot',        '30_102', 'second',   0.9, 340),
    (130003, 'Heavy Shot',  '30_102', 'third',    1.6, 340);

INSERT INTO tbl_skill_conf (ID, NAME, SRC_ID, SKILL_ANM_NAME, TYPE, FACTOR, CD_TIME, MORAL_COST, OPEN_LEVEL, WIDTH, TIPS) VALUES
    (210001, 'Rising Edge',   '10_111',   '111', 1, 1.0,  4, 15, 1, 130, 'An uppercut that throws enemies into the air and strikes them there.'),
    (210002, 'Whirlwind',     '10_112',   '112', 1, 0.5,  7, 25, 2, 110, 'Four turns of the blade. You can steer while you spin.'),
    (210003, 'Lion Charge',   '10_113',   '113', 1, 1.2,  8, 25, 4, 240, 'A burning thrust through the ranks.'),
    (210004, 'Earthsplitter', '10_114',   '114', 1, 2.2, 14, 45, 6, 240, 'A leap, and a blow that cracks the ground open.'),
    (220001, 'Frost Tide',    '20_111',   '111', 2, 1.2,  4, 15, 1, 300, 'A wave of ice rolls along the ground and lifts what it meets.'),
    (220002, 'Thunderclap',   '20_112',   '112', 2, 1.3,  7, 25, 2, 260, 'Three bolts of lightning. The last one floors.'),
    (220003, 'Starstep',      '20_113',   '113', 2, 1.8,  8, 25, 4, 190, 'Vanish, and come back with a bang behind your enemies.'),
    (220004, 'Falling Star',  '20_114',   '114', 2, 2.1, 14, 45, 6, 320, 'Call a star down on everything in front of you.'),
    (230001, 'Gale Arrow',    '30_111',   '111', 1, 1.3,  4, 15, 1, 360, 'An arrow that passes through a whole line of enemies.'),
    (230002, 'Arrow Rain',    '30_112',   '112', 1, 0.8,  7, 25, 2, 300, 'Pins down all who stand in it.'),
    (230003, 'Parting Gift',  '30_113',   '113', 1, 1.9,  8, 25, 4, 150, 'Somersault away, and leave a lit bomb behind.'),
    (230004, 'Firebird',      '30_114',   '114', 1, 1.9, 14, 45, 6, 380, 'A long draw, and an arrow that spreads its wings.'),
    (240001, 'Ember Breath',  '6001_111', '111', 2, 0.8, 15,  0, 1, 280, 'The whelp scorches all that stands before it.'),
    (240002, 'Rime Howl',     '6002_111', '111', 2, 1.3, 15,  0, 1, 280, 'The fox howls, and the ground answers with ice.');
UPDATE tbl_skill_conf SET ICON_ID = ID, PROTECT_ATTACK = 70, HIT_BACK_LEN = 110 WHERE ID > 200000;

-- A monster's skills are its id followed by 1 for the normal attack, then 2 and 3.
INSERT INTO tbl_skill_conf (ID, NAME, SRC_ID, SKILL_ANM_NAME, TYPE, FACTOR, CD_TIME, WIDTH) VALUES
    (40001, 'Splat',       '4000',     '102', 0, 1.0,  0,  70),
    (40021, 'Chop',        '4002',     '102', 0, 1.0,  0,  75),
    (40022, 'Leap',        '4002',     '111', 1, 1.5,  7, 180),
    (40041, 'Bite',        '4004',     '102', 0, 1.0,  0,  85),
    (40042, 'Pounce',      '4004',     '111', 1, 0.9,  6, 210),
    (40071, 'Bone Arrow',  '4007',     '102', 0, 1.0,  0, 300),
    (40081, 'Butt',        '4008',     '102', 0, 1.0,  0,  85),
    (40082, 'Spores',      '4008',     '111', 2, 0.8,  8,  90),
    (40091, 'Ember',       '4009',     '102', 2, 1.1,  0, 250),
    (41001, 'Flame',       '4100',     '102', 2, 0.8,  0, 200),
    (41011, 'Spikes',      '4101',     '102', 0, 1.4,  0,  60),
    (50151, 'Club',        '5015_102', '102', 0, 1.2,  0, 150),
    (50152, 'Belly Flop',  '5015_111', '111', 1, 1.6,  9, 150),
    (50153, 'Stampede',    '5015_112', '112', 1, 1.0, 11, 300),
    (50161, 'Wisp',        '5016_102', '102', 2, 1.2,  0, 320),
    (50162, 'Bone Garden', '5016_111', '111', 2, 1.9,  8, 260),
    (50163, 'Dread',       '5016_112', '112', 2, 1.6, 11, 140);

-- Every level of a passive skill adds GAIN to its ATTRIBUTE; the sandbox alone reads these two.
CREATE TABLE tbl_passive_skill_conf (
    ID INTEGER PRIMARY KEY, NAME TEXT, OPEN_LEVEL INTEGER, ATTRIBUTE TEXT, GAIN INTEGER, TIPS TEXT, ICON_ID TEXT);
INSERT INTO tbl_passive_skill_conf (ID, NAME, OPEN_LEVEL, ATTRIBUTE, GAIN, TIPS) VALUES
    (300001, 'Vigour',     1, 'LIFE',     40, 'Each level adds 40 life.'),
    (300002, 'Strong Arm', 3, 'NORMAL_A',  4, 'Each level adds 4 to normal attacks.'),
    (300003, 'Thick Skin', 5, 'NORMAL_D',  3, 'Each level adds 3 to normal defence.'),
    (300004, 'Warding',    8, 'MAGIC_D',   3, 'Each level adds 3 to magic defence.');
UPDATE tbl_passive_skill_conf SET ICON_ID = ID;

-- What it costs to reach LEVEL, in coin (1) and yueli (5). EH is the damage that an active skill then adds to each hit.
CREATE TABLE tbl_skill_level_up_conf (ID INTEGER, LEVEL INTEGER, COST TEXT, EH INTEGER, PRIMARY KEY (ID, LEVEL));
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO tbl_skill_level_up_conf
SELECT ID, i, printf('[{"ID":1,"NUM":%d},{"ID":5,"NUM":%d}]', 100 * i, 10 * i), CAST(8 * FACTOR * (i - 1) AS INTEGER)
FROM tbl_skill_conf, n WHERE ID BETWEEN 210001 AND 239999;

CREATE TABLE tbl_passive_skill_level_up_conf (ID INTEGER, LEVEL INTEGER, COST TEXT, OPER_TYPE TEXT, PRIMARY KEY (ID, LEVEL));
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO tbl_passive_skill_level_up_conf
SELECT ID, i, printf('[{"ID":1,"NUM":%d},{"ID":5,"NUM":%d}]', 80 * i, 8 * i), printf('{"%s":%d}', ATTRIBUTE, GAIN)
FROM tbl_passive_skill_conf, n;
