-- What one more duel of the day costs, by the purchases made today; none is sold past the last row.
CREATE TABLE tbl_PVP_Buy_Price_init (TIMES INTEGER PRIMARY KEY, YB INTEGER);
INSERT INTO tbl_PVP_Buy_Price_init (TIMES, YB) VALUES (1, 10), (2, 20), (3, 40), (4, 60), (5, 100);

-- The activity panel's way into the duels, from the second level on.
UPDATE tbl_openfunc SET RELEASED = 1, OPEN_PARA = 2 WHERE ID = 301;
UPDATE tbl_activity_open_conf SET OPEN_LV = 2 WHERE FUN_ID = 301;
