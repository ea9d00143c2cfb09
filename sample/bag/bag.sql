-- The bag: what unlocking a grid costs, how many grids each VIP level may open, and what a new hero carries.

-- PRICE in yuanbao for the grid GID; the first 24 grids come open.
CREATE TABLE tbl_bagUnlock_price (GID INTEGER PRIMARY KEY, PRICE INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80)
INSERT INTO tbl_bagUnlock_price SELECT i, CASE WHEN i <= 24 THEN 0 ELSE 2 + 2 * ((i - 25) / 8) END FROM n;

CREATE TABLE tbl_VIP_grid_limit_conf (VIP_LEVEL INTEGER PRIMARY KEY, MAX_PACKAGE_SIZE INTEGER);
INSERT INTO tbl_VIP_grid_limit_conf VALUES (0, 40), (1, 48), (2, 56), (3, 64), (4, 72), (5, 80);

-- The names of the reinforce levels; a fresh piece is at level 1.
CREATE TABLE tbl_reinforce_level_conf (LEVEL INTEGER PRIMARY KEY, LV_NAME TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO tbl_reinforce_level_conf
SELECT i, CASE WHEN i < 6 THEN 'Plain' WHEN i < 11 THEN 'Tempered' WHEN i < 16 THEN 'Honed' WHEN i < 21 THEN 'Runed'
              WHEN i < 26 THEN 'Starforged' ELSE 'Mythic' END || ' +' || (i - 1) FROM n;

-- A new hero's bag, in grid order; ROCK is a rock set into the piece.
CREATE TABLE srv_starting_bag (GOODS INTEGER, COUNT INTEGER, ROCK INTEGER DEFAULT 0);
INSERT INTO srv_starting_bag (GOODS, COUNT, ROCK) VALUES
    (9000001, 1, 0), (1100011, 1, 1200021), (2200001, 3, 0), (2200002, 1, 0);

-- The third tab of the bag, not yet open to anyone.
INSERT INTO tbl_openfunc (ID, RELEASED, OPEN_STYLE, OPEN_PARA, ICON_TYPE, ICON_NUM, OPEN_FUNC, FUNC_DETAIL) VALUES
    (118, 0, 1, 99, 0, 0, 'Talismans', 'Charms of the old masters');
UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID IN (43, 44, 110);

-- Pieces for the lower slots and the brightest quality.
INSERT INTO tbl_bag_equipmaterial_conf (ID, RID, NAME, QUALITY, POSITION, JOB, NEEDL, BASE_PRICE, DESCRIPTION,
                                        NORMAL_D, NORMAL_D_UP, STUNT_D, STUNT_D_UP, MAGIC_D, MAGIC_D_UP,
                                        LIFE, LIFE_UP) VALUES
    (1100021, 1100021, 'Oak Bracer',    2, 5, 0, 1, 120, 'Bark and brass.',            5, 1, 5, 1, 3, 1, 30,  6),
    (1100022, 1100022, 'Ember Ring',    3, 5, 1, 2, 260, 'It never quite goes out.',   3, 1, 6, 1, 9, 2, 20,  5),
    (1100023, 1100023, 'Feather Charm', 2, 5, 2, 1, 120, 'Light as the arrow it aids.', 4, 1, 7, 1, 3, 1, 25,  5),
    (1100031, 1100031, 'Wolf Belt',     2, 6, 0, 2, 140, 'Buckled with a fang.',       6, 1, 4, 1, 3, 1, 45,  9),
    (1100032, 1100032, 'Sash of Sparks', 2, 6, 1, 2, 140, 'Crackles in the rain.',     3, 1, 4, 1, 8, 2, 35,  7),
    (1100033, 1100033, 'Ranger Belt',   2, 6, 2, 2, 140, 'Pockets for everything.',    4, 1, 6, 1, 3, 1, 40,  8),
    (1100041, 1100041, 'Hearthstar Crown', 5, 2, 0, 5, 1500, 'Worn once by a king who slept well.',
     20, 5, 18, 4, 16, 4, 200, 40);
UPDATE tbl_bag_equipmaterial_conf SET ENAME = NAME, ERID = RID WHERE ENAME IS NULL;
