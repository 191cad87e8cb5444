// A player's first visit in the page, and their return: sign in, make a cat, win a fight, buy goldfish through the
// network's pay dialog, invite a friend, turn the music off, and after a reload find the same cat and the same
// setting, with no error in the console on the way.
//
// BOSSWICK_STANDIN names the stand-in's program and BOSSWICK_PAGE the built page; BOSSWICK_SHOTS, if set, a folder
// for screenshots.

import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {Game, StandIn} from './Game.mjs';

const NAME = 'Señor Gatô';
let standIn;
let game;

before(async () => {
  standIn = await StandIn.start(process.env.BOSSWICK_STANDIN, process.env.BOSSWICK_PAGE);
  game = await Game.open(standIn.address, process.env.BOSSWICK_SHOTS);
});

after(async () => {
  await game?.shot('last');
  await game?.close();
  standIn?.stop();
});

/// Waits for the take to count up, closes what a level reached brings over it (its own window, then the points to
/// spend, with a note the first time), and goes on.
async function leaveTheTake() {
  await game.until('ResultsWindow');
  for (;;) {
    await game.wait(600);
    const next = await game.firstOf(['"Got it"', 'StatsWindow', 'LevelUpWindow', 'continueBtn'], 180000);
    if (next === 'continueBtn') break;
    await game.shot(next.replace(/"/g, ''));
    await game.click(next === '"Got it"' ? next : 'closeBtn');
  }
  await game.click('continueBtn');
}

/// Fights the first rival until a fight is won; a new cat wins about half of them.
async function winAFight() {
  for (let fight = 1; fight <= 5; ++fight) {
    await game.startAFight();
    await game.wait(2500);
    await game.shot('battle');
    const end = await game.page.waitForFunction(
      () => (BosswickDriver.shows('"Victory!"') ? 'won' : BosswickDriver.shows('"Defeat"') ? 'lost' : null),
      null,
      {timeout: 180000, polling: 100}
    );
    const isWon = (await end.jsonValue()) === 'won';
    await leaveTheTake();
    if (isWon) return;
    await game.click('BackArrow');
    await game.until('GamePlayingScreen');
  }
  assert.fail('Five fights in a row were lost.');
}

test('a first visit and a return', async () => {
  await game.signIn();
  await game.until('WantedPoster');
  // What comes before the first screen, songs and effects aside, as the browser received it.
  const {program, data} = await game.downloaded();
  assert.ok(program + data < 2e6, `${program + data} bytes before the first screen`);
  await game.makeCat(NAME);
  await game.shot('main');
  await game.seeNote();

  await winAFight();
  await game.click('BackArrow');
  await game.until('GamePlayingScreen');

  await game.click('ShopBtn');
  await game.until('ShopScreen');
  await game.seeNote();
  await game.click('FacebookBuyBtn');
  await game.clickInPage('#bosswick-social-pay-accept');
  await game.until('"550"'); // 300 and the first pack's 250
  assert.ok(standIn.hasAnswered('InsertFacebookTransaction'));
  await game.click('BackArrow');
  await game.until('GamePlayingScreen');

  await game.click('PlusButton');
  await game.until('SelectSquadMembersWindow');
  await game.seeNote();
  await game.click('inviteBtn');
  await game.until('FriendInviteWindow');
  await game.click('"Boots Cobbler"');
  await game.until('"1/50"');
  await game.click('inviteBtn');
  await game.clickInPage('#bosswick-social-apprequests-accept');
  await game.until('"0/50"');
  assert.ok(standIn.hasAnswered('InvitedFriends'));
  await game.click('closeBtn');
  await game.click('closeBtn');

  const board = await game.firstOf([1, 2, 3, 4, 5].map((level) => `"Lv.${level} ${NAME}"`));
  await game.click('SettingsBtn');
  await game.until('SettingsWindow');
  await game.click('ChkBox');
  await game.wait(500);
  assert.match((await game.stored('PurrweedBosswick')) ?? '', /"IsSongMute":true/);

  await game.reload();
  await game.signIn();
  await game.until('GamePlayingScreen');
  for (const entry of ['RankRewardsWindow', 'CheckInWindow']) {
    if (await game.shows(entry)) await game.click('closeBtn');
  }
  await game.until(board);
  await game.click('SettingsBtn');
  await game.until('SettingsWindow');
  await game.wait(600);
  await game.shot('settings-after-reload');
  // Had the game forgotten the setting, this would turn the music off rather than on.
  await game.click('ChkBox');
  await game.wait(500);
  assert.match((await game.stored('PurrweedBosswick')) ?? '', /"IsSongMute":false/);
  assert.deepEqual(game.problems, []);
});
