-- The war areas. Each bids on its weekday (begin_time, 0 Sunday) between its bid hours; CountDown_time is the minutes
-- between the end of the gathering and the fight. The help lines of the first row are joined by "|".
ALTER TABLE tbl_FactionFighting_Base_conf ADD COLUMN INSTRUCTION_A TEXT;
ALTER TABLE tbl_FactionFighting_Base_conf ADD COLUMN INSTRUCTION_B TEXT;
ALTER TABLE tbl_FactionFighting_Base_conf ADD COLUMN INSTRUCTION_C TEXT;
INSERT INTO tbl_FactionFighting_Base_conf (ID, NAME, CountDown_time, begin_time, bid_start_hour, bid_start_minus,
                                           bid_end_hour, bid_end_minus, INSTRUCTION_A, INSTRUCTION_B,
                                           INSTRUCTION_C) VALUES
    (9101, 'Jade Valley', 2, 1, 20, 0, 20, 10,
     'Guild leaders and managers bid for an area with the guild''s wealth.|Once the guild has bid, every member may add yuanbao.|A guild bids for one area at a time.',
     'The two best bids fight for the area.|Members of both guilds gather on the battlefield.|Each member brings three lives; the side with more left wins.',
     'Bet on the side you think will win.|Your first chip is free; more cost yuanbao.|You may bet on one side only.'),
    (9102, 'Iron Pass', 2, 4, 20, 0, 20, 10, '', '', ''),
    (9103, 'Moon Lake', 2, 6, 21, 0, 21, 10, '', '', '');

-- The yuanbao price of a bet after TIMES of them, and the chips that it places.
CREATE TABLE tbl_FactionFighting_BuyChip_Cost_conf (TIMES INTEGER PRIMARY KEY, COSTYB INTEGER, GETCHIPS INTEGER);
INSERT INTO tbl_FactionFighting_BuyChip_Cost_conf (TIMES, COSTYB, GETCHIPS) VALUES
    (0, 10, 1), (1, 20, 1), (2, 40, 1), (3, 60, 1), (4, 100, 1);

-- The sandbox's war: after the bidding, seconds of betting, of gathering on the battlefield and of fighting.
CREATE TABLE srv_guild_war_area (AREA_ID INTEGER PRIMARY KEY, BET_SECONDS INTEGER, PREPARATION_SECONDS INTEGER,
                                 FIGHT_SECONDS INTEGER);
INSERT INTO srv_guild_war_area (AREA_ID, BET_SECONDS, PREPARATION_SECONDS, FIGHT_SECONDS) VALUES
    (9101, 300, 180, 600), (9102, 300, 180, 600), (9103, 300, 180, 600);

-- Each area's art on its lobby card, and its title over the contest screen.
UPDATE tbl_FactionFighting_Base_conf SET NORMAL_RES = '1270110' || (ID - 9100), TITLE_RES = '1270111' || (ID - 9100)
    WHERE ID IN (9101, 9102, 9103);

-- The lobby opens from the activities.
UPDATE tbl_openfunc SET RELEASED = 1, OPEN_PARA = 10 WHERE ID = 308;
