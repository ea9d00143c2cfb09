-- The steps of the new-player guides. A step ends when its button reports progress.
--   SHOW_TYPE   the next step shows 1 at once, 2 soon, 3 with the talk board, 4 with the instance selection
--   AREA_TYPE   the size of what may be touched around X, Y: 3 a row of the talk board, 6 a round button, 7 a small one
--   ARROW_TYPE  the arrow points 1 up, 2 down, 3 left, 4 right
--   FUNC_ID     the function whose button the step lines up with, or -1
CREATE TABLE tbl_new_comer_guide_init (
    ID INTEGER, SN INTEGER, OPEN_FUNC_ID INTEGER, X INTEGER, Y INTEGER, AREA_TYPE INTEGER, ARROW_TYPE INTEGER,
    SHOW_TYPE INTEGER, FUNC_ID INTEGER, CONTAIN TEXT, PRIMARY KEY (ID, SN));
INSERT INTO tbl_new_comer_guide_init VALUES
    (   1, 1, 310, 757, 439, 6, 4, 3,  -1, 'Go to the Elder'),
    (   1, 2, 310, 519, 193, 3, 1, 1,  -1, 'Ask about this'),
    (   1, 3, 310, 519, 193, 3, 1, 1,  -1, 'Hear him out'),
    (   1, 4, 310, 519, 193, 3, 1, 2,  -1, 'Accept the task'),
    (   1, 5, 310, 757, 439, 6, 4, 4,  -1, 'Go to the gate'),
    (   1, 6, 310, 623,  51, 7, 2, 1,  -1, 'Set out!'),
    (1000, 1, 119, 760,  40, 6, 4, 2,  -1, 'Open the menu'),
    (1000, 2, 119,   0,  40, 6, 2, 1, 119, 'Meet your pet'),
    (1100, 1,   4, 760,  40, 6, 4, 2,  -1, 'Open the menu'),
    (1100, 2,   4,   0,  40, 6, 2, 1,   4, 'Visit the forge');
