/*
 * Supplies the two per-level text tables that PlayMode types out on screen, one for the start of a
 * mission and one for its completion. At scene start PlayMode::FillTaskTexts copies both into the
 * mission's own lists, and TypeNextCharacter then picks the entry at MainMenue::LevelNo and shows
 * a growing prefix of it. Position in a table is therefore the only link between a text and its
 * level, and both tables have to keep the same order. The code here holds no state besides the
 * tables, which are built on first use.
 */
#include "mission/MissionTexts.h"

// Index 0 serves no mission; the scene's own texts are replaced by these at mission start.
const std::vector<std::string>& MissionTexts::Briefings()
{
    // Commas alone separate the levels, because neighbouring literals without one join into a
    // single string. Losing the comma after entry 2 would merge it with entry 3, give level 3 the
    // text of level 4 and leave level 20 with none. Length also sets the pace: each character
    // takes at least 0.09 s of scaled time, so 100 characters need about 9 s.
    static const std::vector<std::string> texts = {
        "You have to safely Escape Queen from\nCruel King.Night is best Time to get in\n King's Land. Good "
        "Luck !!!",
        "You have to safely Escape Queen from\nCruel King.Night is best Time to get in\n King Land. Good "
        "Luck !!!",
        "Kill King's Soldiers and take Weapons \nfrom them but be safe\nfrom Archers.Archers can Shoot You.",
        "Now You are hungry and you have to eate something but you must hunt something to survive otherwise "
        "you will die. Best of luck",
        "Now You have'nt Enough Ammo to fight\nagainst King's Army.So have to find\n Ammo in Village.",
        "Now You Have Ammo and you have to\nget some training to face king's army\n tactics and challenges.",
        "Now You have'nt Enough Ammo to fight\nagainst King's Army.So have to find\n Ammo in Village.",
        "You have to Go forest again to kill\nking's army and get King's Land\nMap.Map will help you to get "
        "in Castle.",
        "During fight you are out of Ammo now.\nSo now have to search and get more\nWeapons in Village.",
        "Now you are full of ammo and You\ncleared the forest area so now this is\ntime to attack on King's "
        "Castle.",
        "Now you are in Caste so you have to\nface King's army.Be safe.",
        "You have to protect innocent villager\nfrom brutal soldier. Soldier want to kill\nvillager.Hurry Up "
        "!!!",
        "Welldon. Now You have to protect all\nprisoner villagers from king's army and\nsafely pass them "
        "from castle.",
        "Now this is best time to get in Castle.\nYou have to break Castle Main Gate.Hit\nThree time Gate "
        "Lock to Unlock.",
        "Great now you are in caslte.but new\nwaves of solders coming towards you\nso kill them all.",
        "New waves are coming.but new waves\nof solders coming towards you so kill\nthem all.",
        "New waves are coming Again.but new\nwaves of solders coming towards you\nso kill them all.",
        "Now this is the time to face King.Find\nKing and Kill him but king is surrounded\nby his soldiers "
        "so be saif.",
        "After King's Death now find princess in\ncastle.Princess is captured in prison in\ncastle "
        "somewhere. So find her.",
        "Excellent Job.You find princess now\nyou have to release her but first you\nhave beat a Monster. "
        "Best of Luck.",
        "Greate Job.You find Princess and\nMonster is Killed. Now you have pass\nPrincess safely from "
        "castle.Army want to\nkill both of you .Now its your turn.",
    };
    // The static lives until the program ends, so the reference stays valid across scenes.
    // PlayMode assigns it to a vector of its own, and changes made there don't reach this table.
    return texts;
}

// The level number is read afresh at each typing step, so the text for level 5 can appear only
// while LevelNo is still 5. LevelCompleteFunc raises it to 6, and from then on the lookup lands on
// the next entry.
const std::vector<std::string>& MissionTexts::CompletionTexts()
{
    // Entries that read alike, such as 14, 15 and 16, must stay separate: dropping one would move
    // every later text down a level, so level 17 would show the text of level 18.
    static const std::vector<std::string> texts = {
        "You are succeeded to get in King land.\nGood Luck  for next mission!!!",
        "You are succeeded to get in King land.\nGood Luck  for next mission!!!",
        "Good Job you killed all soldiers now\nyou have to go for next Mission.\nBest of Luck",
        "You hunt deer very well and now you\nregain your strength again.Now you are\nready for next "
        "Mission.",
        "You get All Ammo which are needed in\nnext mission.Now you are Ready for\nnext Task.",
        "Now You are Complete Trained and\nready to fight with different angle with\ndifferent angle with "
        "King's army.Ready for Next Mission.",
        "Now You have all needed Ammo to used in\nnext mission.Now you are Ready for\nnext Task.",
        "Now You have King's Land Map.Now \nyou can easily find your all targets.Are \nyou ready for next "
        "Mission.",
        "You get All Ammo which are needed in\nnext mission.Now you are Ready for\nnext Task.",
        "You are very Near to King's Castle Now\n you can easily enter to Castle to free\nprincess.Keep "
        "going.Good Luck.",
        "Good Job. Atlast you enter to King's\nCastle.Now this is time to show your\nskills.Good Luck.",
        "You saved innocent villager from brutal\n soldier's hand and find all other\nprisoners.Nice job "
        "done.",
        "Welldone, You protected lives of many \nvillagers and safely released them from\nking's prision. "
        "Ready for next Mission.",
        "Excellent work. You breach King's \nCastle Main Gate.Its impressive.Now\n ready for tough time.",
        "Good Job, You killed opponents very \nsmoothly.now new waves will come \nsoon.Be Ready.",
        "Good Job, You killed opponents very \nsmoothly.now new waves will come \nsoon.Be Ready.",
        "Good Job, You killed opponents very \nsmoothly.now new waves will come \nsoon.Be Ready.",
        "You done Supervbe job to kill King in \nhis own Castle which is so \nimpressive.You are a brave "
        "man.",
        "Excellent job in finding Princess.princess's\n health is in good condition but this is \nnot enough "
        "yet.You have to face Monster.",
        "Atlast you released Princess from \nprision and killed a Monster which is \n very tough Mission but "
        "you did it.Good\nJob and ready for last Mission.",
        "You are a brave Man and you did what\n you promise. Now there is another \nMission for You. Are You "
        "Ready ???",
    };
    // Finishing level 20 moves LevelNo to 21, one past the last entry here; the bounds check in
    // PlayMode's At then yields no text instead of reading outside the vector.
    return texts;
}
