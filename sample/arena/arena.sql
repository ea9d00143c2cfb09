-- The rivals that the arena's ladder starts with, best first. The sandbox alone reads them: each fights as a hero
-- of his class and level with the skills that level has opened.
CREATE TABLE srv_arena_rival (UID INTEGER PRIMARY KEY, NAME TEXT, OCCUPATION INTEGER, LEVEL INTEGER);
INSERT INTO srv_arena_rival (UID, NAME, OCCUPATION, LEVEL) VALUES
    (9101, 'Valka Ironbrow', 0, 20),
    (9102, 'Seraphine of the Seven Winds', 1, 19),
    (9103, 'Thorn', 2, 18),
    (9104, 'Brother Ulric the Patient', 0, 16),
    (9105, 'Mirelle', 1, 14),
    (9106, 'Quill', 2, 12),
    (9107, 'Old Hauke', 0, 10),
    (9108, 'Ysolde', 1, 8),
    (9109, 'Pip Barrowman', 2, 6),
    (9110, 'Gorm', 0, 4),
    (9111, 'Nettle', 1, 3),
    (9112, 'Tam', 2, 2);

-- The arena fights on one window's width of its own ground.
UPDATE tbl_pass_config SET THEME = 'arena' WHERE ID = 10003;

-- The arena opens when a newcomer's rivals, the lowest of the ladder, are about his level.
UPDATE tbl_openfunc SET RELEASED = 1, OPEN_PARA = 8 WHERE ID = 303;
UPDATE tbl_activity_open_conf SET OPEN_LV = 8 WHERE FUN_ID = 303;
