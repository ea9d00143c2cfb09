-- The activity panel: a place each, what it tells of itself and the awards it shows.
--   RES_ID  pictures of "20000/daoju_icon/", each followed by a comma
ALTER TABLE tbl_activity_open_conf ADD COLUMN OPEN_TIME TEXT;
ALTER TABLE tbl_activity_open_conf ADD COLUMN ACT_DESC_1 TEXT;
ALTER TABLE tbl_activity_open_conf ADD COLUMN ACT_DESC_2 TEXT;
ALTER TABLE tbl_activity_open_conf ADD COLUMN ACT_DESC_3 TEXT;
ALTER TABLE tbl_activity_open_conf ADD COLUMN ACT_DESC_4 TEXT;
ALTER TABLE tbl_activity_open_conf ADD COLUMN OPEN_LV INTEGER;
INSERT INTO tbl_activity_open_conf (POSITION, FUN_ID, OPEN_LV, RES_ID, OPEN_TIME, ACT_DESC_1, ACT_DESC_2, ACT_DESC_3,
                                    ACT_DESC_4) VALUES
    (1, 304, 11, '900170,900167,', 'All day',
     'Spend magic to strike the stone into coins.', 'The finer the stone, the more coins it yields.',
     'Magic flows back by itself while you play.', 'Roll a new stone, or buy the finest at once.'),
    (2, 306, 10, '900171,900169,', 'All day',
     'Draw gems from the old mine of the valley.', 'Rare stones turn up now and then.',
     'Set them into your gear to grow stronger.', ''),
    (3, 301, 20, '900175,900170,900168,', '12:00-14:00, 19:00-22:00',
     'Meet another hero in a fair duel.', 'Each win brings honour for the honour shop.',
     'The arena is open twice a day.', ''),
    (4, 303, 15, '900175,900174,', 'All day',
     'Challenge the heroes above you in the ladder.', 'They fight as they are, but you fight live.',
     'Climb high for a daily purse.', ''),
    (5, 302, 18, '900167,900191,', 'All day',
     'Hunt the demons that prowl the town at night.', 'Each one guards a chest of old treasure.',
     '', ''),
    (6, 305, 22, '900169,900170,', 'All day',
     'Gather a team and clear a keep together.', 'Friends share the spoils of every room.',
     '', ''),
    (7, 308, 25, '900174,900175,900168,', '20:00-21:00',
     'Guilds fight for the caves of the valley.', 'The victors keep their cave for a week.',
     'Join a guild to take part.', ''),
    (8, 316, 28, '900170,900167,1000003,', 'All day',
     'Climb the tower floor by floor.', 'The higher you get, the richer the reward.',
     '', '');

-- The schedule's duties; the score of those done earns the wheel's draws, one for every 20 points.
CREATE TABLE tbl_ActivtyShcedule_conf (
    ID INTEGER PRIMARY KEY, NAME TEXT, NUM INTEGER, SCORE INTEGER, funcID INTEGER, orderID INTEGER);
INSERT INTO tbl_ActivtyShcedule_conf (ID, NAME, NUM, SCORE, funcID, orderID) VALUES
    ( 1, 'Errand',  1, 10, 309,  1),
    ( 2, 'Errands', 3, 15, 309,  2),
    ( 3, 'Strike',  1, 10, 304,  3),
    ( 4, 'Strikes', 5, 15, 304,  4),
    ( 5, 'Fight',   1, 10, 313,  5),
    ( 6, 'Fights',  5, 15, 313,  6),
    ( 7, 'Battles', 10, 15, 313, 7),
    ( 8, 'Rune',    1, 10, 6,    8),
    ( 9, 'Gift',    1, 10, 106,  9),
    (10, 'VIP',     1, 10, -1,  10);

-- The wheel's twelve awards, the same every day.
CREATE TABLE srv_lottery (UID INTEGER PRIMARY KEY, IID INTEGER, NUM INTEGER);
INSERT INTO srv_lottery VALUES
    (1, 1, 500), (2, 2, 10), (3, 1000001, 3), (4, 1000002, 2), (5, 1000003, 2), (6, 8, 300),
    (7, 1000004, 1), (8, 1000005, 1), (9, 1, 1000), (10, 1000006, 1), (11, 2, 20), (12, 1000007, 1);

-- The daily guide: categories on the left, their entries on the right.
CREATE TABLE tbl_guide_everyday_conf (
    Id INTEGER PRIMARY KEY, mainId INTEGER, mainIconRes TEXT, mainName TEXT, starCount INTEGER, iconRes TEXT,
    "desc" TEXT, funcID INTEGER);
INSERT INTO tbl_guide_everyday_conf (Id, mainId, mainIconRes, mainName, starCount, iconRes, "desc", funcID) VALUES
    (1, 1, '14302001', 'Errands', 5, '14303309', 'Take a daily task and finish it.',    309),
    (2, 1, '14302001', 'Errands', 4, '14303312', 'See the day''s duties and the wheel.', 312),
    (3, 2, '14302002', 'Coins',   4, '14303304', 'Strike the stone into coins.',          304),
    (4, 3, '14302003', 'Growth',  5, '14303313', 'Win instances for gear and exp.',       313),
    (5, 3, '14302003', 'Growth',  3, '14303013', 'Sweep a cleared place while you rest.', 13),
    (6, 4, '14302004', 'Town',    2, '14303315', 'Ask the townsfolk for their errands.',  315),
    (7, 9, '14302009', 'More',    3, '14303312', 'Turn the wheel with the day''s points.', 312);

-- The click stone. Coins of a strike by the hero's level and the stone's grade; magic a strike costs by grade;
-- magic purchases a day by VIP level, and the price of each.
CREATE TABLE tbl_click_stone_conf (
    LEVEL INTEGER PRIMARY KEY, STONE1 INTEGER, STONE2 INTEGER, STONE3 INTEGER, STONE4 INTEGER, STONE5 INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO tbl_click_stone_conf SELECT i, 20 * i, 30 * i, 45 * i, 70 * i, 100 * i FROM n;
CREATE TABLE tbl_stone_expend_conf (STONETYPE INTEGER PRIMARY KEY, MAGICCOST INTEGER);
INSERT INTO tbl_stone_expend_conf VALUES (1, 10), (2, 12), (3, 14), (4, 16), (5, 20);
CREATE TABLE tbl_vip_count_conf (VIP INTEGER PRIMARY KEY, TIME INTEGER);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
INSERT INTO tbl_vip_count_conf SELECT i, 2 + i FROM n;
CREATE TABLE tbl_money_form_count_conf (NUM INTEGER PRIMARY KEY, YBCOST INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO tbl_money_form_count_conf SELECT i, 10 * i FROM n;
CREATE TABLE tbl_client_text_conf (TIPNAME TEXT PRIMARY KEY, CONTENT TEXT);
INSERT INTO tbl_client_text_conf VALUES ('FRESH', '10'), ('FULL', '100');

-- The activities and the pastimes of the day. Those whose scenes this game lacks stay unreleased.
INSERT INTO tbl_openfunc (ID, RELEASED, OPEN_STYLE, OPEN_PARA, ICON_TYPE, ICON_NUM, OPEN_FUNC, FUNC_DETAIL, FUNC_STYLE,
                          ICON_NAME_NORMAL, ICON_NAME_SELECTED) VALUES
    (309, 1, 1, 10, 0, 0, 'Daily tasks',  'Errands that come back every day', 3, '', ''),
    (313, 1, 1,  1, 0, 0, 'Instances',    'The places to fight through',      3, '', ''),
    (304, 1, 1, 11, 0, 0, 'Click stone',  'Strike stones into coins',         5, '13203304', '13204304'),
    (306, 1, 1, 10, 0, 0, 'Gem draw',     'Draw gems from the old mine',      5, '13203306', '13204306'),
    (301, 0, 1, 20, 0, 0, 'Duel',         'Fight another hero live',          5, '13203301', '13204301'),
    (302, 0, 1, 18, 0, 0, 'Town demons',  'Hunt the demons of the night',     5, '13203302', '13204302'),
    (303, 0, 1, 15, 0, 0, 'Arena',        'Climb the heroes'' ladder',         5, '13203303', '13204303'),
    (305, 0, 1, 22, 0, 0, 'Team keep',    'Clear a keep together',            5, '13203305', '13204305'),
    (308, 0, 1, 25, 0, 0, 'Guild war',    'Fight for the caves',              5, '13203308', '13204308'),
    (316, 0, 1, 28, 0, 0, 'Tower',        'Climb floor by floor',             5, '13203316', '13204316');
UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID IN (42, 312);
