-- Speakers and their portraits in "20000/drama_icon/". 100 to 102 are the player's own hero, by class.
CREATE TABLE tbl_kit_kat_conf (ID INTEGER PRIMARY KEY, RID TEXT, NAME TEXT);
INSERT INTO tbl_kit_kat_conf VALUES
    (100, '100', 'Warrior'), (101, '101', 'Mage'), (102, '102', 'Ranger'),
    (3001, '3001', 'Elder Rowan'), (3004, '3004', 'Captain Hale'), (4002, '4002', 'Goblin Raider'),
    (5015, '5015', 'Grum the Ogre King'), (5016, '5016', 'Morvane the Lich');

-- TYPE 0 is narration, 1 a speaker on the left, 2 one on the right. TIME is how long the line before stays up.
CREATE TABLE tbl_drama_info_conf (
    ID INTEGER, LISTID INTEGER, ROLEID INTEGER, TYPE INTEGER, CONTENT TEXT, TIME REAL DEFAULT 4.5,
    PRIMARY KEY (ID, LISTID));
INSERT INTO tbl_drama_info_conf (ID, LISTID, ROLEID, TYPE, CONTENT) VALUES
    -- The prologue, before and after its fight.
    (10101, 1, 3004, 2, 'You there, traveller! Raiders have broken into the shrine. Can you fight?'),
    (10101, 2,  100, 1, 'I was only looking for an inn. Stand back, Captain.'),
    (10102, 1, 5015, 2, 'Ow! Keep your silly village. Grum already has the shiny!'),
    (10102, 2,  100, 1, 'He is getting away... and why has it grown so dark?'),
    -- The first arrival in Oakvale.
    (10131, 1,    0, 0, 'That night, for the first time in three hundred years, Oakvale was cold.'),
    (10131, 2, 3001, 2, 'Welcome, stranger. I am sorry you find us with the lights out.'),
    (10131, 3,  100, 1, 'That ogre took something from your shrine. I mean to bring it back.'),
    (10131, 4, 3001, 2, 'Then come and talk to me. I am the old man under the golden mark.'),
    -- Ogre Den.
    (10301, 1, 4002, 2, 'The King is having his nap. No visitors, no heroes, no refunds!'),
    (10301, 2,  100, 1, 'Then I will try to beat you quietly.'),
    (10302, 1, 5015, 2, 'WHO WOKE GRUM? Oh. It is the little one who hits.'),
    (10302, 2,  100, 1, 'The Hearthstar, Grum. Hand it over.'),
    (10303, 1, 5015, 2, 'No more! Grum has no shiny. Grum sold it to the thin man, for pies.'),
    (10303, 2,  100, 1, 'What thin man? ... He has fainted. Wonderful.'),
    -- Bone Crypt.
    (10601, 1, 5016, 2, 'A guest. Do you know how cold it is, being dead? I only wanted a fire.'),
    (10601, 2,  100, 1, 'You took it from a village full of people who are still alive.'),
    (10601, 3, 5016, 2, 'That is easily mended.'),
    -- Grum's Gate.
    (10901, 1, 5015, 2, 'A pie a day, little one. EVERY day. Grum will not lose this job.'),
    -- Dark Spire.
    (20301, 1, 5016, 2, 'All those stairs, only to die at the top. I did the same, you know.'),
    (20301, 2,  100, 1, 'Then you know the way down.'),
    (20302, 1, 5016, 2, 'Strange. I held it for so long, and it never once felt warm.'),
    (20302, 2,    0, 0, 'The Hearthstar woke in living hands, and dawn came early to Ashford.');

-- The box starts its second line after 81 bytes and has room for about 52 letters: break at a blank and pad.
UPDATE tbl_drama_info_conf
SET CONTENT = printf('%-81s', rtrim(substr(CONTENT, 1, 53), replace(CONTENT, ' ', '')))
              || substr(CONTENT, 1 + length(rtrim(substr(CONTENT, 1, 53), replace(CONTENT, ' ', ''))))
WHERE TYPE > 0 AND length(CONTENT) > 52;
