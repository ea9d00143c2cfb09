-- The features a hero earns.
--   OPEN_STYLE  OPEN_PARA is 1 a level, 2 an instance to clear, 3 a task to accept, 4 a task to hand in
--   ICON_TYPE   the button goes 0 nowhere, 1 on the menu's left arm, 2 on its upper arm, 3 in the top row (room for five)
--   RELEASED    the sandbox opens only these: set it when the feature's screen exists
CREATE TABLE tbl_openfunc (
    ID INTEGER PRIMARY KEY, RELEASED INTEGER, OPEN_STYLE INTEGER, OPEN_PARA INTEGER, ICON_TYPE INTEGER,
    ICON_NUM INTEGER, OPEN_FUNC TEXT, FUNC_DETAIL TEXT, FUNC_STYLE INTEGER DEFAULT 3,
    ICON_NAME_NORMAL TEXT, ICON_NAME_SELECTED TEXT);
INSERT INTO tbl_openfunc (ID, RELEASED, OPEN_STYLE, OPEN_PARA, ICON_TYPE, ICON_NUM, OPEN_FUNC, FUNC_DETAIL) VALUES
    (310, 1, 1,     1, 2, 1, 'System',     'Settings and the notice'),
    (109, 1, 1,     2, 1, 4, 'Tasks',      'All your errands in one list'),
    ( 13, 1, 2,   101, 0, 0, 'Sweep',      'Clear a place while you rest'),
    (  1, 1, 1,    10, 0, 0, 'Camps',      'Choose whom you fight for'),
    ( 43, 0, 1,     1, 1, 1, 'Hero',       'Your strength and your gear'),
    ( 44, 0, 1,     1, 1, 2, 'Bag',        'Everything you carry'),
    (110, 0, 1,     3, 1, 3, 'Skills',     'Learn and sharpen skills'),
    (  4, 0, 3, 10003, 1, 5, 'Forge',      'Reinforce your equipment'),
    (119, 0, 4, 10005, 1, 6, 'Pets',       'A friend with teeth'),
    ( 20, 0, 1,    12, 1, 7, 'Spirits',    'Borrow the strength of beasts'),
    (115, 0, 1,     1, 2, 2, 'Mail',       'Letters and parcels'),
    ( 12, 0, 1,     4, 2, 3, 'Friends',    'The road is better shared'),
    ( 17, 0, 1,    10, 2, 4, 'Guild',      'Raise a banner together'),
    (106, 0, 1,     2, 3, 1, 'Awards',     'Something for every day'),
    ( 42, 0, 1,     6, 3, 2, 'Events',     'Arenas, towers and more'),
    (312, 0, 1,     7, 3, 3, 'Schedule',   'What to do today'),
    (112, 0, 1,     8, 3, 4, 'Rankings',   'See who stands highest'),
    (113, 0, 1,     9, 1, 8, 'Renown',     'Rise through the ranks'),
    (  6, 0, 1,     5, 3, 6, 'Gold Rune',  'Turn yuanbao into coin');
UPDATE tbl_openfunc SET ICON_NAME_NORMAL = 13402000 + ID, ICON_NAME_SELECTED = 13402000 + ID WHERE ICON_TYPE > 0;

-- Guide ID is due, once, while TASK has STATUS (1 offered, 2 accepted, 3 done). Its steps are the client's business.
CREATE TABLE srv_guide (ID INTEGER PRIMARY KEY, TASK INTEGER, STATUS INTEGER);
INSERT INTO srv_guide VALUES (1, 10001, 1);
