-- The story's tasks. TYPE 0 is the main line and 1 a side errand; IID is the instance to clear NUM times, or -1 for
-- a task that only asks for a talk. PRE_TASK, which must have been handed in first, is read by the sandbox alone.
CREATE TABLE tbl_task_basicconf (
    ID INTEGER PRIMARY KEY, TYPE INTEGER, PRE_TASK INTEGER, PRE_GRADE INTEGER, BEGIN_NPC INTEGER, END_NPC INTEGER,
    IID INTEGER, NAME TEXT, DES TEXT, END_CONDITION TEXT, AWARD TEXT,
    ACCEPT_CONTENT TEXT, NORMAL_CONTENT TEXT, END_CONTENT TEXT);

WITH task(id, type, pre, grade, giver, taker, instance, times, exp, coin, yuanbao, item, name, des) AS (VALUES
    (10001, 0,     0,  1, 1001, 1001, 101, 1,  80,  300,  0,       0, 'A Sticky Start',  'Clear the slimes from Mossy Trail.'),
    (10002, 0, 10001,  2, 1001, 1004, 102, 1, 160,  400,  0, 1000002, 'Howls at Dusk',   'Drive the pack out of Wolf Hollow.'),
    (10003, 0, 10002,  3, 1004, 1001, 103, 1, 240,  600, 20, 1000003, 'The Ogre King',   'Face Grum in the Ogre Den.'),
    (10004, 0, 10003,  4, 1001, 1005, 104, 1, 320,  700,  0, 1000004, 'Light for Lumi',  'Gather glowcaps in Spore Grove.'),
    (10005, 0, 10004,  5, 1005, 1002, 105, 1, 400,  800,  0, 1000003, 'Cold Forge',      'Take the Old Mine back for Brann.'),
    (10006, 0, 10005,  6, 1002, 1001, 106, 1, 480, 1000, 20, 1000005, 'The Pale Buyer',  'Find who waits in Bone Crypt.'),
    (10007, 0, 10006,  7, 1001, 1004, 107, 1, 560, 1100,  0, 1000002, 'Hold the Bridge', 'Beat ten raiders at Stone Bridge.'),
    (10008, 0, 10007,  8, 1004, 1004, 108, 1, 640, 1200,  0, 1000006, 'Sparks Fly',      'Put out the imps of Cinder Pass.'),
    (10009, 0, 10008,  9, 1004, 1001, 109, 1, 720, 1500, 30, 1000007, 'Grum Again',      'Break through Grum''s Gate.'),
    (10010, 0, 10009, 10, 1001, 2001,  -1, 0, 100,  500,  0,       0, 'On to Ashford',   'Travel to Ashford and find Warden Isolde.'),
    (10011, 0, 10010, 10, 2001, 2002, 201, 1, 800, 1600,  0, 1000006, 'Ash on the Wind', 'Open the Ash Road.'),
    (10012, 0, 10011, 11, 2002, 2001, 202, 1, 880, 1800,  0, 1000005, 'The Last Verse',  'Cross the Grave Field.'),
    (10013, 0, 10012, 12, 2001, 1001, 203, 1, 960, 3000, 50, 1000007, 'The Hearthstar',  'Defeat Morvane in the Dark Spire.'),
    (10051, 1, 10002,  3, 1003, 1003, 101, 3, 120,  900, 10, 1000001, 'Jelly Business',  'Clear Mossy Trail three times for Pippa.'),
    (10052, 1, 10004,  6, 1003, 1002,  -1, 0,  60,  300,  0,       0, 'An Unpaid Bill',  'Remind Brann what he owes Pippa.'))
INSERT INTO tbl_task_basicconf (ID, TYPE, PRE_TASK, PRE_GRADE, BEGIN_NPC, END_NPC, IID, NAME, DES, END_CONDITION, AWARD)
SELECT id, type, pre, grade, giver, taker, instance, name, des, printf('{"ID":%d,"NUM":%d}', instance, times),
       printf('[{"type":0,"detail":[{"ID":8,"NUM":%d},{"ID":1,"NUM":%d}%s%s]}]', exp, coin,
              iif(yuanbao, printf(',{"ID":2,"NUM":%d}', yuanbao), ''), iif(item, printf(',{"ID":%d,"NUM":2}', item), ''))
FROM task;

-- What is said when a task is offered, while it runs and when it is handed in: a page and the hero's answer.
CREATE TEMP TABLE page (task INTEGER, moment TEXT, text TEXT, answer TEXT);
INSERT INTO page VALUES
    (10001, 'offer', 'You stood up to an ogre and you still have both arms. Good. We have need of arms.', 'What did he take?'),
    (10001, 'offer', 'The Hearthstar. Its light kept the wilds away for three hundred years. Now there are slimes in my cabbages.', 'I''ll start with the slimes.'),
    (10001, 'remind', 'Take the blue gate to Mossy Trail. And mind your boots.', 'On my way.'),
    (10001, 'thank', 'The trail is clear, and you are only slightly green. Oakvale thanks you. So do the cabbages.', 'Glad to help.'),
    (10002, 'offer', 'Captain Hale tracked the ogre as far as Wolf Hollow. Then the wolves began tracking Captain Hale.', 'I''ll even the odds.'),
    (10002, 'remind', 'Wolves are quick. Let them come to you, then strike.', 'Understood.'),
    (10002, 'thank', 'I was not stuck in that tree. I was scouting from it. Still, thank you: I saw where Grum sleeps.', 'Tell me where.'),
    (10003, 'offer', 'His den lies past the hollow. Goblins at the door, a fire totem in the yard, and then the King himself.', 'Any advice?'),
    (10003, 'offer', 'When he lifts that club, be somewhere else.', 'I''ll bring the star home.'),
    (10003, 'remind', 'Break the crates if you are hurt. Goblins steal good medicine.', 'I will.'),
    (10003, 'thank', 'He sold it? For a cart of pies? Then someone wanted our light put out, and knew an ogre''s price.', 'I''ll find out who.'),
    (10004, 'offer', 'The nights are black without the star, and Sister Lumi cannot stitch by feel. Glowcaps would do for lamps.', 'I''ll pick some.'),
    (10004, 'remind', 'Spore Grove. If a mushroom looks at you, it is not the kind you pick.', 'Noted.'),
    (10004, 'thank', 'Oh, that is better! Now I can see who I have been bandaging. Sorry, Pippa.', 'You''re welcome.'),
    (10005, 'offer', 'Brann has not lit his forge in days. He says the miners came back up without their skin. And still walking.', 'I''ll go down there.'),
    (10005, 'remind', 'Bone archers shoot straight. Step aside and close in.', 'Right.'),
    (10005, 'thank', 'Ore at last! And look what was in the cart: a pie tin, stamped with a skull. I know that seal.', 'Whose is it?'),
    (10006, 'offer', 'Morvane''s. He was lord of Ashford until he died, and he has not let that stop him. His crypt is under the hill.', 'I''ll knock.'),
    (10006, 'remind', 'If the ground glows, jump. If he talks, hit him anyway.', 'Gladly.'),
    (10006, 'thank', 'Only a shadow of him, and it nearly had you. The true Morvane is in his spire, and now he knows your name.', 'Let him come.'),
    (10007, 'offer', 'He has sent his answer: raiders, on Stone Bridge. If they cross by nightfall there is no more Oakvale.', 'They won''t cross.'),
    (10007, 'remind', 'Fell ten and the rest will run. But be quick!', 'Quick it is.'),
    (10007, 'thank', 'Ten! I counted from the tower. From the very top, where it was safest. For counting.', 'Of course, Captain.'),
    (10008, 'offer', 'The road to Ashford runs through Cinder Pass, which is at present on fire. Imps, I am told.', 'I''ll put them out.'),
    (10008, 'remind', 'They spit from afar. Do not stand and admire it.', 'I won''t.'),
    (10008, 'thank', 'You are smoking a little. No, leave it, it suits you. Only the border gate is left.', 'Who holds it?'),
    (10009, 'offer', 'Grum. Morvane has promised him a pie a day for life, and he has never been so motivated.', 'Once more, then.'),
    (10009, 'remind', 'He is angrier than last time. Also heavier.', 'So he''ll fall harder.'),
    (10009, 'thank', 'The road is open. I have watched many leave by it, child. You are the first I expect to see again.', 'You will.'),
    (10010, 'offer', 'Take the red gate to Ashford and ask for Warden Isolde. She will be rude. It means she likes you.', 'Farewell, Elder.'),
    (10010, 'remind', 'The red gate, child. The other one.', 'I knew that.'),
    (10010, 'thank', 'I asked Rowan for an army and he sends me one muddy stranger. Well. You look like you''ll do.', 'Where do I start?'),
    (10011, 'offer', 'With the Ash Road. Our bard went up it to find a rhyme for Morvane, and came back with wolves.', 'I''ll clear it.'),
    (10011, 'remind', 'Still here? The wolves will not chase themselves.', 'Going.'),
    (10011, 'thank', 'Profane! Insane! Migraine! They all came to me as I ran. You shall have a verse of your own for this.', 'Make it short.'),
    (10012, 'offer', 'Every ballad needs a graveyard, and there is a splendid one at the foot of the spire. Do try to survive it.', 'For art''s sake.'),
    (10012, 'remind', 'I have written it both ways, just in case.', 'How thoughtful.'),
    (10012, 'thank', 'The dead are lying down again, as is proper. There is nothing between you and the spire now.', 'Then it''s time.'),
    (10013, 'offer', 'He keeps your star at the top, to warm his bones. Take it back, and carry it home to Rowan yourself.', 'For Oakvale.'),
    (10013, 'remind', 'Come back alive. That is an order.', 'Yes, Warden.'),
    (10013, 'thank', 'There. Do you feel it? Three hundred years I took that warmth for granted.', 'Three hundred?'),
    (10013, 'thank', 'It is all the cabbages. Welcome home, Keeper of the Hearthstar.', 'It''s good to be back.'),
    (10051, 'offer', 'Slime jelly! It oils hinges, it cures coughs, it is lovely on toast. Bring me three trails'' worth.', 'On toast?'),
    (10051, 'remind', 'You could sweep the trail, you know, and put your feet up.', 'Good idea.'),
    (10051, 'thank', 'Beautiful. Here is your cut, partner. If anyone asks, it is gooseberry.', 'Not a word.'),
    (10052, 'offer', 'Brann owes me for forty jars of gooseberry jam. You are armed. Go and mention it.', 'I''ll mention it.'),
    (10052, 'remind', 'Forty jars!', 'Forty. Yes.'),
    (10052, 'thank', 'I''ll pay, I''ll pay. Best hinge oil I ever had.', 'I''ll tell her.');

-- The talk board starts a new line every 57 bytes and has room for about 40 letters, so each line is broken at a
-- blank and padded. rtrim(s, replace(s, ' ', '')) is s up to its last blank.
CREATE TEMP VIEW laid_out AS
WITH RECURSIVE line(id, done, rest) AS (
    SELECT rowid, '', text FROM page
    UNION ALL
    SELECT id, done || printf('%-57s', rtrim(substr(rest, 1, 41), replace(rest, ' ', ''))),
           substr(rest, 1 + length(rtrim(substr(rest, 1, 41), replace(rest, ' ', ''))))
    FROM line WHERE length(rest) > 40)
-- Only over a window is the order of what is joined certain.
SELECT DISTINCT task, moment, group_concat(done || rest || '#' || answer, '$') OVER talk AS pages
FROM line JOIN page ON page.rowid = line.id WHERE length(rest) <= 40
WINDOW talk AS (PARTITION BY task, moment ORDER BY id ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING);

UPDATE tbl_task_basicconf SET
    ACCEPT_CONTENT = (SELECT pages FROM laid_out WHERE task = ID AND moment = 'offer'),
    NORMAL_CONTENT = (SELECT pages FROM laid_out WHERE task = ID AND moment = 'remind'),
    END_CONTENT    = (SELECT pages FROM laid_out WHERE task = ID AND moment = 'thank');
DROP VIEW laid_out;
DROP TABLE page;
