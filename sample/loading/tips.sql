-- The tips of the loading screen; ids run from 1 without gaps.
CREATE TABLE tbl_loading (ID INTEGER PRIMARY KEY, "DESC" TEXT);
INSERT INTO tbl_loading ("DESC") VALUES
    ('Hold the attack button to chain a combo.'),
    ('Win within a minute to earn three stars.'),
    ('Crates hide life and spirit. Break them!'),
    ('Step up or down to let an arrow pass.'),
    ('Landing blows refills your spirit.'),
    ('Even a boss falls over if you hit him hard enough.'),
    ('Tap the scroll at the top right to follow your task.'),
    ('A place you have cleared can be swept while you rest.');
