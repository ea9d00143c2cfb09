-- Cities have ids that divide by 100. MINMAP_RES names the drawing and the button on the world map.
CREATE TABLE tbl_city (
    ID INTEGER PRIMARY KEY, CITY_NAME TEXT, MID_RES TEXT, BG_RES TEXT, MINMAP_RES TEXT, MINMAP_POS TEXT, CITY_POS TEXT);
INSERT INTO tbl_city VALUES
    (100, 'Oakvale', '{town_1.png,town_2.png}',       '{town_far.jpg}',    '10602101,10602102', '250,230', '250,165'),
    (200, 'Ashford', '{harbour_1.png,harbour_2.png}', '{harbour_far.jpg}', '10602201,10602202', '560,310', '560,245');

-- TYPE 0 only talks, 1 to 5 trade; 20 is the blue gate to the instances and 21 the red gate to the world map.
-- A traveller arrives where he left, so the red gate stands on the same spot in every city.
CREATE TABLE tbl_npc (
    ID INTEGER PRIMARY KEY, SCENE_ID INTEGER, TYPE INTEGER, ANIM_ID INTEGER, HEAD_ID INTEGER, POSX INTEGER, POSY INTEGER,
    NAME TEXT, CONTENT TEXT);
INSERT INTO tbl_npc VALUES
    (1001, 100,  0, 3001, 3001,  600, 200, 'Elder Rowan',   'Sit a moment. The world can end just as well with us seated.'),
    (1002, 100,  0, 3002, 3002,  830, 215, 'Brann',         'If it bends, bring it here. If it breaks, it was not mine.'),
    (1003, 100,  0, 3003, 3003,  330, 210, 'Pippa',         'Looking is free! For the first minute.'),
    (1004, 100,  0, 3004, 3004, 1270, 195, 'Captain Hale',  'All quiet at the gate. I have been keeping very still.'),
    (1005, 100,  0, 3005, 3005, 1050, 205, 'Sister Lumi',   'Do try to come back with as many parts as you left with.'),
    (1020, 100, 20,    0,    0, 1470, 100, 'The Wilds',     ''),
    (1021, 100, 21,    0,    0,  120, 100, 'The High Road', ''),
    (2001, 200,  0, 3004, 3004,  620, 200, 'Warden Isolde', 'State your business, and do it in one breath.'),
    (2002, 200,  0, 3006, 3006,  930, 210, 'Finch',         'A song for a coin, or silence for two.'),
    (2003, 200,  0, 3003, 3003, 1200, 205, 'Poppy',         'You have met my sister? Whatever she sold you, no refunds.'),
    (2020, 200, 20,    0,    0, 1470, 100, 'The Wastes',    ''),
    (2021, 200, 21,    0,    0,  120, 100, 'The High Road', '');

-- The talk board starts its second line after 57 bytes and has room for about 40 letters: break at a blank and pad.
UPDATE tbl_npc
SET CONTENT = printf('%-57s', rtrim(substr(CONTENT, 1, 41), replace(CONTENT, ' ', '')))
              || substr(CONTENT, 1 + length(rtrim(substr(CONTENT, 1, 41), replace(CONTENT, ' ', ''))))
WHERE length(CONTENT) > 40;

-- Players whom the sandbox plays, so that a city is never empty. They say their LINES, parted by "|", in turn.
CREATE TABLE srv_walker (
    UID INTEGER PRIMARY KEY, CITY INTEGER, NAME TEXT, OCCUPATION INTEGER, LEVEL INTEGER, PET INTEGER, TITLE INTEGER,
    X INTEGER, Y INTEGER, LINES TEXT);
INSERT INTO srv_walker VALUES
    (901, 100, 'Marigold', 1, 14, 5000001, 4000002,  760,  70, 'Has anyone seen my whelp? Oh, behind me.|The ogre falls over if you keep hitting him.'),
    (902, 100, '小龙',     0,  8,       0,       0,  980, 130, '大家好！|Three stars in Wolf Hollow at last!'),
    (903, 100, 'Tamlin',   2,  5,       0, 4000001, 1180,  50, 'Do not try the gooseberry jam.|Anyone else sweeping Mossy Trail?'),
    (904, 200, 'Vesper',   2, 21, 5000002,       0,  800,  90, 'The spire is colder than it looks.|Finch wrote a verse about me. Avoid him.'),
    (905, 200, 'Old Bors', 0, 17,       0, 4000001, 1100,  60, 'In my day the skeletons walked uphill both ways.');
