-- The day's awards for time spent online: number "times" is due online_time seconds after the one before.
CREATE TABLE tbl_OnlineAward_conf (times INTEGER PRIMARY KEY, online_time INTEGER, award TEXT);
INSERT INTO tbl_OnlineAward_conf VALUES
    (1,  300, '[{"type":0,"detail":[{"ID":1,"NUM":500}]}]'),
    (2,  600, '[{"type":0,"detail":[{"ID":1,"NUM":1000},{"ID":1000001,"NUM":2}]}]'),
    (3, 1200, '[{"type":0,"detail":[{"ID":2,"NUM":10},{"ID":1000002,"NUM":2}]}]'),
    (4, 1800, '[{"type":0,"detail":[{"ID":2,"NUM":20},{"ID":1,"NUM":3000}]}]');
