-- The reputation ranks from 0. REPUTATION is needed, not spent; REPUTATION_RANK is the place among all heroes by
-- reputation that is needed, 0 for any. Cells of SALARY and UPGRADE_CONSUME are goods, of UPGRADE_AWARD titles.
CREATE TABLE tbl_xianzhi_conf (
    REPU_LEVEL INTEGER PRIMARY KEY, REPU_NAME TEXT, REPUTATION INTEGER, REPUTATION_RANK INTEGER, PET_CLASS INTEGER,
    PET_LEVEL INTEGER, SALARY TEXT, UPGRADE_CONSUME TEXT, UPGRADE_AWARD TEXT, PROP_EFFECTS TEXT);
INSERT INTO tbl_xianzhi_conf (REPU_LEVEL, REPU_NAME, REPUTATION, REPUTATION_RANK, PET_CLASS, PET_LEVEL, SALARY,
                              UPGRADE_CONSUME, UPGRADE_AWARD, PROP_EFFECTS) VALUES
    (0, 'Unranked',  0,    0, 0, 1, '[{"ID":1,"NUM":100}]', '[]', '[]', '{"LIFE":20}'),
    (1, 'Squire',    20,   0, 1, 2, '[{"ID":1,"NUM":200},{"ID":5,"NUM":20}]', '[{"ID":1,"NUM":500}]',
        '[{"ID":4000003,"NUM":1},{"ID":4000006,"NUM":1}]', '{"NORMAL_A":20}'),
    (2, 'Warden',    400,  0, 1, 5, '[{"ID":1,"NUM":300},{"ID":5,"NUM":30},{"ID":1000001,"NUM":2}]',
        '[{"ID":1,"NUM":2000},{"ID":5,"NUM":100}]', '[{"ID":4000004,"NUM":1}]', '{"NORMAL_A":30,"ADD_HURT":3}'),
    (3, 'Knight',    0,    0, 2, 1, '[{"ID":1,"NUM":400},{"ID":5,"NUM":40},{"ID":1000002,"NUM":2}]', '[]', '[]',
        '{"NORMAL_A":40,"NORMAL_D":40,"MAGIC_A_F":2}'),
    (4, 'Baron',     1600, 0, 2, 5, '[{"ID":1,"NUM":500},{"ID":5,"NUM":50},{"ID":1000002,"NUM":3}]',
        '[{"ID":1,"NUM":5000}]', '[{"ID":4000005,"NUM":1}]', '{"NORMAL_A":50,"NORMAL_D":50,"LIFE":200}'),
    (5, 'Viscount',  2500, 0, 3, 1, '[{"ID":1,"NUM":600},{"ID":5,"NUM":60},{"ID":1000003,"NUM":2}]',
        '[{"ID":1,"NUM":8000},{"ID":5,"NUM":300}]', '[]', '{"NORMAL_A":60,"NORMAL_D":60,"DEC_HURT":4}'),
    (6, 'Count',     3600, 0, 3, 5, '[{"ID":1,"NUM":800},{"ID":5,"NUM":80},{"ID":1000003,"NUM":3}]',
        '[{"ID":1,"NUM":12000}]', '[{"ID":4000008,"NUM":1}]', '{"NORMAL_A":80,"NORMAL_D":80,"ADD_HURT":5}'),
    (7, 'Marquis',   5000, 3, 4, 1, '[{"ID":1,"NUM":1000},{"ID":5,"NUM":100},{"ID":1000004,"NUM":2}]',
        '[{"ID":1,"NUM":20000},{"ID":5,"NUM":600}]', '[{"ID":4000007,"NUM":1}]',
        '{"NORMAL_A":100,"NORMAL_D":100,"ADD_HURT":6}'),
    (8, 'Duke',      8000, 1, 5, 1, '[{"ID":1,"NUM":1500},{"ID":5,"NUM":150},{"ID":1000004,"NUM":3}]',
        '[{"ID":1,"NUM":40000},{"ID":5,"NUM":1000}]', '[]', '{"NORMAL_A":150,"NORMAL_D":150,"ADD_HURT":8}');

-- Reputation is earned on the main road, on the tasks that award no item.
UPDATE tbl_task_basicconf SET AWARD = replace(AWARD, '"detail":[{"ID":8,', '"detail":[{"ID":4,"NUM":20},{"ID":8,')
    WHERE ID IN (10001, 10052);
UPDATE tbl_task_basicconf SET AWARD = replace(AWARD, '"detail":[{"ID":8,', '"detail":[{"ID":4,"NUM":100},{"ID":8,')
    WHERE ID = 10010;
UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID = 113;
