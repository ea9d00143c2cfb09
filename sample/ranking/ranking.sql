-- The tower's floors by id, as the rankings name them.
CREATE TABLE tbl_ClimbingTower_Config_conf (ID INTEGER PRIMARY KEY, LAYER_NAME TEXT);
INSERT INTO tbl_ClimbingTower_Config_conf (ID, LAYER_NAME) VALUES
    (1, 'Floor 1'), (2, 'Floor 2'), (3, 'Floor 3'), (4, 'Floor 4'), (5, 'Floor 5'),
    (6, 'Floor 6'), (7, 'Floor 7'), (8, 'Floor 8'), (9, 'Floor 9'), (10, 'Floor 10');

-- Players whom only the rankings know, so that a list has pages. Some have no guild, or no camp (0), or an
-- occupation that no class has (3).
CREATE TABLE srv_ranking_standin (
    UID INTEGER PRIMARY KEY, NAME TEXT, OCCUPATION INTEGER, CAMP INTEGER, GUILD TEXT, LEVEL INTEGER, POWER INTEGER,
    REPUTATION INTEGER, FLOOR INTEGER, TOWER_SCORE INTEGER);
INSERT INTO srv_ranking_standin (UID, NAME, OCCUPATION, CAMP, GUILD, LEVEL, POWER, REPUTATION, FLOOR, TOWER_SCORE) VALUES
    (951, 'Grimwald the Unyielding Stormcaller', 1, 1, 'Ironwood Vanguard of the Eastern Marches', 11, 8750, 2910, 2, 2340),
    (952, '<b>Hex</b>', 2, 2, 'Dusk', 12, 8500, 2820, 3, 2280),
    (953, '%s%n', 3, 3, '', 13, 8250, 2730, 4, 2220),
    (954, 'Ash', 0, 0, 'Ironwood Vanguard of the Eastern Marches', 14, 8000, 2640, 5, 2160),
    (955, 'Bryn', 1, 1, 'Dusk', 15, 7750, 2550, 6, 2100),
    (956, 'Corin', 2, 2, '', 16, 7500, 2460, 7, 2040),
    (957, 'Dara', 3, 3, 'Ironwood Vanguard of the Eastern Marches', 17, 7250, 2370, 8, 1980),
    (958, 'Edda', 0, 0, 'Dusk', 18, 7000, 2280, 9, 1920),
    (959, 'Fenn', 1, 1, '', 19, 6750, 2190, 10, 1860),
    (960, 'Gale', 2, 2, 'Ironwood Vanguard of the Eastern Marches', 20, 6500, 2100, 1, 1800),
    (961, 'Hollis', 3, 3, 'Dusk', 21, 6250, 2010, 2, 1740),
    (962, 'Iona', 0, 0, '', 22, 6000, 1920, 3, 1680),
    (963, 'Jory', 1, 1, 'Ironwood Vanguard of the Eastern Marches', 23, 5750, 1830, 4, 1620),
    (964, 'Kestrel', 2, 2, 'Dusk', 24, 5500, 1740, 5, 1560),
    (965, 'Lark', 3, 3, '', 25, 5250, 1650, 6, 1500),
    (966, 'Mira', 0, 0, 'Ironwood Vanguard of the Eastern Marches', 26, 5000, 1560, 7, 1440),
    (967, 'Nell', 1, 1, 'Dusk', 27, 4750, 1470, 8, 1380),
    (968, 'Orrin', 2, 2, '', 28, 4500, 1380, 9, 1320),
    (969, 'Pell', 3, 3, 'Ironwood Vanguard of the Eastern Marches', 29, 4250, 1290, 10, 1260),
    (970, 'Quill', 0, 0, 'Dusk', 30, 4000, 1200, 1, 1200),
    (971, 'Rook', 1, 1, '', 31, 3750, 1110, 2, 1140),
    (972, 'Sable', 2, 2, 'Ironwood Vanguard of the Eastern Marches', 32, 3500, 1020, 3, 1080),
    (973, 'Tarn', 3, 3, 'Dusk', 33, 3250, 930, 4, 1020),
    (974, 'Ula', 0, 0, '', 34, 3000, 840, 5, 960),
    (975, 'Vale', 1, 1, 'Ironwood Vanguard of the Eastern Marches', 35, 2750, 750, 0, 900),
    (976, 'Wren', 2, 2, 'Dusk', 36, 2500, 660, 0, 840),
    (977, 'Yarrow', 3, 3, '', 37, 2250, 570, 0, 780),
    (978, 'Zephyr', 0, 0, 'Ironwood Vanguard of the Eastern Marches', 38, 2000, 480, 0, 720),
    (979, '月影', 1, 1, 'Dusk', 39, 1750, 390, 0, 660),
    (980, 'Brackenridge', 2, 2, '', 40, 1500, 300, 0, 600);

UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID = 112;
