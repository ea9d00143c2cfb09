-- The award centre's login award: the count a hero gets is NUM + his level x level_base.
CREATE TABLE tbl_LoginAward_conf (CONTINUE_DAYS INTEGER, AWARD_CONF TEXT);
INSERT INTO tbl_LoginAward_conf (CONTINUE_DAYS, AWARD_CONF) VALUES
    (1, '[{"ID":1,"NUM":500,"level_base":50},{"ID":1000001,"NUM":2,"level_base":0}]'),
    (2, '[{"ID":1,"NUM":800,"level_base":50},{"ID":5,"NUM":20,"level_base":2}]'),
    (3, '[{"ID":2,"NUM":10,"level_base":0},{"ID":1000002,"NUM":2,"level_base":0}]'),
    (4, '[{"ID":1,"NUM":1200,"level_base":80},{"ID":1000003,"NUM":3,"level_base":0}]'),
    (5, '[{"ID":2,"NUM":20,"level_base":0},{"ID":1000004,"NUM":2,"level_base":0}]'),
    (6, '[{"ID":1,"NUM":2000,"level_base":100},{"ID":1000005,"NUM":2,"level_base":0}]'),
    (7, '[{"ID":2,"NUM":50,"level_base":0},{"ID":1000007,"NUM":1,"level_base":0}]');

-- The new-server races, kinds 1 to 7; kind 6 stands for the VIP benefits, which have a table of their own.
-- COLOUR is "R,G,B" of the condition; DETAIL, read from a kind's first row, is one or two lines split by "#".
CREATE TABLE tbl_OpenServerAct_conf (
    ID INTEGER PRIMARY KEY, TYPE INTEGER, FINISH_TYPE INTEGER, FINISH_REQ INTEGER, GIFT_NUM INTEGER, AWARD TEXT,
    DEMON INTEGER, DETAIL TEXT, COLOUR TEXT);
INSERT INTO tbl_OpenServerAct_conf (ID, TYPE, FINISH_TYPE, FINISH_REQ, GIFT_NUM, AWARD, DEMON, DETAIL, COLOUR) VALUES
    (101, 1, 0, 10, 20, '[{"ID":1,"NUM":3000},{"ID":1000003,"NUM":5}]', 0,
     'Raise a piece of gear to the item level shown.#The first twenty heroes to do so win the gift.', '255,220,120'),
    (102, 1, 0, 20, 10, '[{"ID":2,"NUM":50},{"ID":1000006,"NUM":2}]', 0, '', '255,220,120'),
    (103, 1, 0, 30, 5, '[{"ID":2,"NUM":100},{"ID":1100004,"NUM":1},{"ID":1000007,"NUM":1}]', 0, '', '255,160,60'),
    (201, 2, 2, 5, -1, '[{"ID":1,"NUM":2000},{"ID":1000002,"NUM":3}]', 0,
     'Gather soldiers under your banner.', '255,255,255'),
    (202, 2, 3, 10, 8, '[{"ID":2,"NUM":40},{"ID":1000005,"NUM":2}]', 0, '', '255,255,255'),
    (301, 3, 0, 100, -1, '[{"ID":1,"NUM":2000},{"ID":1000001,"NUM":5}]', 0,
     'Grow strong: fight power decides.#Every hero who reaches a mark takes its gift.', '120,255,120'),
    (302, 3, 0, 800, 20, '[{"ID":2,"NUM":30},{"ID":1000004,"NUM":3}]', 0, '', '120,255,120'),
    (303, 3, 0, 5000, 3, '[{"ID":2,"NUM":200},{"ID":1100004,"NUM":1},{"ID":1000007,"NUM":2}]', 0, '', '255,120,255'),
    (401, 4, 0, 1, -1, '[{"ID":1,"NUM":1500},{"ID":1000002,"NUM":2}]', 0,
     'Clear the wild places around Oakvale.', '255,255,255'),
    (402, 4, 0, 3, -1, '[{"ID":1,"NUM":3000},{"ID":1000003,"NUM":3}]', 0, '', '255,255,255'),
    (403, 4, 0, 6, 10, '[{"ID":2,"NUM":60},{"ID":1000006,"NUM":1}]', 0, '', '255,200,80'),
    (501, 5, 0, 1, -1, '[{"ID":1,"NUM":5000},{"ID":1000005,"NUM":2}]', 4005,
     'Beat the demons of the town tower.', '255,255,255'),
    (502, 5, 0, 1, -1, '[{"ID":2,"NUM":80},{"ID":1000006,"NUM":2}]', 4010, '', '255,255,255'),
    (503, 5, 0, 1, 5, '[{"ID":2,"NUM":150},{"ID":1000007,"NUM":1}]', 4002, '', '255,140,140'),
    (601, 6, 0, 5, -1, '[{"ID":2,"NUM":50}]', 0, 'VIP heroes are thanked.', '255,255,0'),
    (701, 7, 0, 50, -1, '[{"ID":1,"NUM":2000},{"ID":1000001,"NUM":3}]', 0,
     'Spend ingots while the races run.#Each total is rewarded once.', '255,255,255'),
    (702, 7, 0, 500, -1, '[{"ID":1,"NUM":8000},{"ID":1000004,"NUM":3}]', 0, '', '255,255,255'),
    (703, 7, 0, 2000, 10, '[{"ID":2,"NUM":300},{"ID":1100004,"NUM":1},{"ID":1000007,"NUM":2}]', 0, '', '255,160,60');

-- The VIP benefits: one row for each VIP level from 5, in that order.
CREATE TABLE tbl_VIP_Benefit_conf (
    ID INTEGER PRIMARY KEY, TYPE INTEGER, FINISH_TYPE INTEGER, FINISH_REQ INTEGER, GIFT_NUM INTEGER, AWARD TEXT,
    DEMON INTEGER, DETAIL TEXT, COLOUR TEXT);
INSERT INTO tbl_VIP_Benefit_conf (ID, TYPE, FINISH_TYPE, FINISH_REQ, GIFT_NUM, AWARD, DEMON, DETAIL, COLOUR) VALUES
    (6005, 6, 0, 5, -1, '[{"ID":2,"NUM":100},{"ID":1000006,"NUM":2}]', 0,
     'A gift for every VIP level you reach#while the new server is young.', '255,220,0'),
    (6006, 6, 0, 6, -1, '[{"ID":2,"NUM":200},{"ID":1000007,"NUM":1}]', 0, '', '255,220,0'),
    (6007, 6, 0, 7, -1, '[{"ID":2,"NUM":300},{"ID":1100004,"NUM":1},{"ID":1000007,"NUM":2}]', 0, '', '255,160,0'),
    (6008, 6, 0, 8, 50, '[{"ID":2,"NUM":500},{"ID":1000007,"NUM":3}]', 0, '', '255,120,0');

-- What each VIP level allows, a line for each "#".
CREATE TABLE tbl_VIP_desc_init (LEVEL INTEGER PRIMARY KEY, DESCRIPTION TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
INSERT INTO tbl_VIP_desc_init (LEVEL, DESCRIPTION)
SELECT i, printf('Buy stamina %d times a day#Use the gold rune %d times a day#A gift of %d coins and %d iron ore#%s',
                 3 + i, 3 + 2 * i, 5000 * i, 2 * i,
                 CASE WHEN i >= 5 THEN 'The VIP benefits of the new server' ELSE 'The VIP badge beside your name' END)
FROM n;

UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID IN (106, 6);

-- ---- The sandbox's own. A TOPUP code stands for buying that many ingots.
CREATE TABLE srv_gift_code (CODE TEXT PRIMARY KEY, AWARD TEXT, TOPUP INTEGER);
INSERT INTO srv_gift_code (CODE, AWARD, TOPUP) VALUES
    ('OAKVALE', '[{"ID":1,"NUM":2000},{"ID":1000003,"NUM":2}]', 0),
    ('TOPUP2500', '[]', 2500);

-- Days are counted from the world's first day, 0.
CREATE TABLE srv_event_calendar (EVENT INTEGER PRIMARY KEY, FIRST_DAY INTEGER, LAST_DAY INTEGER, NAME TEXT, EX TEXT);
INSERT INTO srv_event_calendar (EVENT, FIRST_DAY, LAST_DAY, NAME, EX) VALUES
    (1, 0, 6, 'New-server races', ''),
    (2, 0, 6, 'Benefits', ''),
    (3, 0, 2, 'Funds',
     'Buy a fund while the offer lasts.|When it ends you get the price back, and the gain on top.');

CREATE TABLE srv_benefit_kind (KIND INTEGER PRIMARY KEY, PLACE INTEGER, EX TEXT);
INSERT INTO srv_benefit_kind (KIND, PLACE, EX) VALUES
    (1, 2, 'Trade what you have for what you need.|Each trade can be made a few times only.'),
    (2, 1, 'Spend ingots while the benefits last.|Each total is rewarded once.'),
    (3, 3, 'Spend ingots today for a daily gift.|The count starts again tomorrow.');

-- TIMES and COST are those of an exchange, TARGET the ingots to spend for the others.
CREATE TABLE srv_benefit (ID INTEGER PRIMARY KEY, KIND INTEGER, PLACE INTEGER, TIMES INTEGER, COST TEXT, AWARD TEXT,
                          TARGET INTEGER, EX TEXT);
INSERT INTO srv_benefit (ID, KIND, PLACE, TIMES, COST, AWARD, TARGET, EX) VALUES
    (11, 1, 1, 2, '[{"ID":1,"NUM":300}]', '[{"ID":1000003,"NUM":1}]', 0, ''),
    (12, 1, 2, 1, '[{"ID":1000001,"NUM":2},{"ID":1,"NUM":200}]', '[{"ID":1000004,"NUM":1}]', 0, ''),
    (13, 1, 3, 3, '[{"ID":1000003,"NUM":2}]', '[{"ID":1000006,"NUM":1}]', 0, ''),
    (21, 2, 1, 0, '[]', '[{"ID":1,"NUM":1000},{"ID":1000002,"NUM":2}]', 10, 'Spend 10 ingots#A first small thanks'),
    (22, 2, 2, 0, '[]', '[{"ID":1,"NUM":5000},{"ID":1000006,"NUM":1}]', 300, 'Spend 300 ingots#A bigger thanks'),
    (31, 3, 1, 0, '[]', '[{"ID":1,"NUM":800}]', 10, 'Spend 10 ingots today'),
    (32, 3, 2, 0, '[]', '[{"ID":1,"NUM":3000},{"ID":1000004,"NUM":1}]', 100, 'Spend 100 ingots today');

-- Funds 1 to 3: a purchase costs YB and pays back YB and IC percent of it when the funds end.
CREATE TABLE srv_fund (ID INTEGER PRIMARY KEY, YB INTEGER, IC INTEGER, TS TEXT, MAX INTEGER);
INSERT INTO srv_fund (ID, YB, IC, TS, MAX) VALUES
    (1, 100, 20, 'Small fund|Costs 100 ingots|Pays back 120 when the funds end', 1),
    (2, 300, 30, 'Middle fund|Costs 300 ingots|Pays back 390 when the funds end', 2),
    (3, 1000, 50, 'Big fund|Costs 1000 ingots|Pays back 1500 when the funds end', 3);

CREATE TABLE srv_first_recharge (ID INTEGER PRIMARY KEY, NUM INTEGER);
INSERT INTO srv_first_recharge (ID, NUM) VALUES (1000007, 2), (1100004, 1), (1, 10000), (1000006, 3);

-- The gold rune: uses a day from each VIP level, and the price and gold of each use (the last row holds after it).
CREATE TABLE srv_gold_rune (VIP_LEVEL INTEGER PRIMARY KEY, USES INTEGER);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
INSERT INTO srv_gold_rune (VIP_LEVEL, USES) SELECT i, 3 + 2 * i FROM n;
CREATE TABLE srv_gold_rune_use (USE INTEGER PRIMARY KEY, PRICE INTEGER, GOLD INTEGER);
INSERT INTO srv_gold_rune_use (USE, PRICE, GOLD) VALUES (1, 10, 2000), (2, 20, 2200), (3, 40, 2500), (4, 60, 2800),
    (5, 80, 3000);
