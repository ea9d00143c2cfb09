-- The three classes. "pugong" lists the steps of the normal attack and "juegong" the skills, in the order of their
-- buttons; the waits and rates steer a hero whom the computer plays.
CREATE TABLE tbl_role_conf (
    ID INTEGER PRIMARY KEY, NAME TEXT, OCCUPATION INTEGER, pugong TEXT, juegong TEXT, SPEED INTEGER,
    ENTITY_RECT TEXT DEFAULT '{{-30,0},{60,80}}',
    READYWAIT INTEGER DEFAULT 400, STANDWAIT INTEGER DEFAULT 400, ATTACKWAIT INTEGER DEFAULT 300,
    ATTACKRATE INTEGER DEFAULT 80, WAITRATE INTEGER DEFAULT 10, MOVERATE INTEGER DEFAULT 10,
    ALARMRADIU INTEGER DEFAULT 1000, PATHTIME INTEGER DEFAULT 700, SKILLRATE INTEGER DEFAULT 45);
INSERT INTO tbl_role_conf (ID, NAME, OCCUPATION, pugong, juegong, SPEED) VALUES
    (100, 'Warrior', 0, '100010,100020,100030', '210001,210002,210003,210004', 240),
    (111, 'Mage',    1, '120001,120002,120003', '220001,220002,220003,220004', 230),
    (120, 'Ranger',  2, '130001,130002,130003', '230001,230002,230003,230004', 255);

-- Tables named "srv_" are read by the sandbox alone.

-- The strength that goes with a level, for heroes and monsters alike. A hit does (attack - defence) x its factor.
CREATE TABLE srv_growth (LEVEL INTEGER PRIMARY KEY, NEXT_EXPER INTEGER, LIFE INTEGER, ATTACK INTEGER, DEFENCE INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO srv_growth SELECT i, 100 * i, 900 + 100 * i, 90 + 10 * i, 18 + 2 * i FROM n;

-- How a class leans away from that strength, in percent, and its chances in a fight.
CREATE TABLE srv_class (
    OCCUPATION INTEGER PRIMARY KEY, LIFE INTEGER, ATTACK INTEGER, DEFENCE INTEGER, OUTBREAK REAL, DODGE REAL, RESIST REAL);
INSERT INTO srv_class VALUES
    (0, 120, 100, 125, 0.10, 0.03, 0.12),
    (1, 100, 115,  95, 0.12, 0.05, 0.03),
    (2, 100, 100, 105, 0.20, 0.12, 0.03);

-- Suggested names are a first and a last part; SEX 0 is a boy's first part, 1 a girl's, 2 a last part.
CREATE TABLE srv_name (SEX INTEGER, TEXT TEXT);
INSERT INTO srv_name VALUES
    (0, 'Aldo'), (0, 'Bram'), (0, 'Corin'), (0, 'Dane'), (0, 'Edric'), (0, 'Finn'), (0, 'Garth'), (0, 'Hugo'),
    (1, 'Ada'), (1, 'Briar'), (1, 'Cora'), (1, 'Elin'), (1, 'Faye'), (1, 'Isla'), (1, 'Mira'), (1, 'Wren'),
    (2, 'Ash'), (2, 'Brook'), (2, 'Dale'), (2, 'Flint'), (2, 'Frost'), (2, 'Reed'), (2, 'Stone'), (2, 'Thorn');
