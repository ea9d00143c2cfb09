-- Types: 1 deeds, 2 battle, 3 rank, 4 event. SHOW_TYPE 2 shows the picture RID_EXT.
INSERT INTO tbl_title_conf VALUES
    (4000003, 4000003, 'Squire',       1, 3, 1, '',        '{"NORMAL_D":10}',                        'First of the ranks.'),
    (4000004, 4000004, 'Warden',       3, 3, 1, '',        '{"NORMAL_A":30,"LIFE":60}',           'Keeps the gate at night.'),
    (4000005, 4000005, 'Reveller',     3, 4, 1, '',        '{"LIFE":80}',                            'Never missed a fair.'),
    (4000006, 4000006, 'Dragon Friend',4, 2, 2, '9906001', '{"HIT_V":8,"DODGE_V":8}',               'Shared a pie with a dragon.'),
    (4000007, 4000007, 'Crowned',      5, 3, 2, '9906002', '{"NORMAL_A":50,"NORMAL_D":50,"LIFE":500,"HIT_V":5,"DODGE_V":5,"PIERCE_V":5,"RESIST_V":5,"SPEED":5}', 'Sits the high seat.'),
    (4000008, 4000008, 'Lantern',      1, 4, 1, '',        '{"SPEED":3}',                            'Lit the long night.');
