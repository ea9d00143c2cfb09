-- What one more duel of the day costs, by the purchases made today; none is sold past the last row.
CREATE TABLE tbl_PVP_Buy_Price_init (TIMES INTEGER PRIMARY KEY, YB INTEGER);
INSERT INTO tbl_PVP_Buy_Price_init (TIMES, YB) VALUES (1, 10), (2, 20), (3, 40), (4, 60), (5, 100);

-- The duels open with the activity panel, their only way in.
UPDATE tbl_openfunc SET RELEASED = 1, OPEN_PARA = (SELECT OPEN_PARA FROM tbl_openfunc WHERE ID = 42) WHERE ID = 301;
UPDATE tbl_activity_open_conf SET OPEN_LV = (SELECT OPEN_PARA FROM tbl_openfunc WHERE ID = 42) WHERE FUN_ID = 301;
