-- The battlefields of the war areas: maps 1800 wide, cut in nine columns of 200. The fire walls stand at 750 and
-- 1050 until the fight, and the two sides start at 700 and 1100. No gates lead out: the HUD's button does.
INSERT INTO tbl_city (ID, CITY_NAME, MID_RES, BG_RES) VALUES
    (9101, 'Jade Valley', '{meadow_1.png,meadow_2.png}', '{meadow_far.jpg}'),
    (9102, 'Iron Pass',   '{ruins_1.png,ruins_2.png}',   '{ruins_far.jpg}'),
    (9103, 'Moon Lake',   '{swamp_1.png,swamp_2.png}',   '{swamp_far.jpg}');
