-- VIP levels, and the stamina a player may buy in a day.

CREATE TABLE tbl_vip_init (LEVEL INTEGER PRIMARY KEY, YB INTEGER, AWARD_CONF TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
INSERT INTO tbl_vip_init
SELECT i, 100 * i * i, printf('[{"type":0,"detail":[{"ID":1,"NUM":%d},{"ID":1000003,"NUM":%d}]}]', 5000 * i, 2 * i) FROM n;

CREATE TABLE tbl_buy_strength_times (VIP_LEVEL INTEGER PRIMARY KEY, BUY_STRENGTH_LIMIT INTEGER);
INSERT INTO tbl_buy_strength_times SELECT 0, 3 UNION ALL SELECT LEVEL, 3 + LEVEL FROM tbl_vip_init;

CREATE TABLE tbl_buy_strength (BUY_INDEX INTEGER PRIMARY KEY, ADD_STRENGTH INTEGER, YUANBAO_COST INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 13)
INSERT INTO tbl_buy_strength SELECT i, 40, 20 * i FROM n;

-- KIND 0 pops up once after logging in; KIND 1 is read from the system menu.
CREATE TABLE srv_notice (KIND INTEGER PRIMARY KEY, TEXT TEXT);
INSERT INTO srv_notice VALUES (1,
'[color=ffd84a]Welcome to Oblin![/color]

The Hearthstar has been stolen from Oakvale, and the woods are full of things that used to fear its light.

- Tap the mark at the top right to follow your task.
- The [color=6cc8ff]blue gate[/color] leads to the wilds, the [color=ff8a70]red gate[/color] to other cities.
- Win within a minute to earn three stars.
- A place you have cleared can be swept while you rest.
- Stamina returns by itself, one point every five minutes.

[color=ffd84a]Good hunting![/color]
');

-- What scrolls across the top of the city, in turn.
CREATE TABLE srv_marquee (TEXT TEXT);
INSERT INTO srv_marquee VALUES
    ('The Hearthstar is still missing. Elder Rowan asks all able hands to come forward.'),
    ('Win within a minute to earn three stars.'),
    ('Pippa wishes it known that the jam is gooseberry.');

-- The server list. KIND 1 and 2 wear a badge and 3 is not recommended; STATE is 1 fluent, 2 full or 3 down.
-- Every REACHABLE server is the sandbox; at the address of any other, nobody answers. A REFUSAL other than 0 is the
-- result with which its login server turns everybody away: 3 it has no room, 12 it wants a newer client.
CREATE TABLE srv_server (GROUP_ID INTEGER, KIND INTEGER, NAME TEXT, STATE INTEGER, REACHABLE INTEGER, REFUSAL INTEGER);
INSERT INTO srv_server VALUES
    (1, 3, 'Old Harbour',   2, 1, 3),
    (1, 3, 'Winter Hall',   1, 1, 12),
    (2, 1, 'Green Meadow',  1, 1, 0),
    (2, 2, 'Amber Coast',   2, 1, 0),
    (2, 3, 'Closed Valley', 3, 0, 0),
    (2, 3, 'Lost Island',   1, 0, 0);
