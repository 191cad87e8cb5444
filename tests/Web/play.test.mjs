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
  await game?.close();
  standIn?.stop();
});

async function signIn() {
  await game.clickInPage('#bosswick-social-signin-accept');
}

/// Fights the first rival until a fight is won; a new cat wins about half of them.
async function winAFight() {
  for (let fight = 1; fight <= 5; ++fight) {
    await game.click('BattleBtn');
    await game.until('OpponentsScreen');
    if (await game.shows('"Got it"')) await game.click('"Got it"');
    await game.click('"Attack"');
    await game.until('BattleScreen');
    await game.wait(2500);
    await game.shot('battle');
    await game.until('ResultsWindow', 180000);
    const isWon = await game.shows('"Victory!"');
    await game.click('continueBtn');
    if (isWon) return;
    await game.click('BackArrow');
    await game.until('GamePlayingScreen');
  }
  assert.fail('Five fights in a row were lost.');
}

test('a first visit and a return', async () => {
  await signIn();
  await game.until('WantedPoster');
  await game.click('WantedPoster#3');
  await game.wait(1000);
  await game.type(NAME);
  await game.press('Enter');
  await game.until('GamePlayingScreen');
  await game.shot('main');
  await game.click('"Got it"');

  await winAFight();
  if (await game.shows('LevelUpWindow')) {
    await game.shot('window');
    await game.click('closeBtn');
  }
  await game.click('BackArrow');
  await game.until('GamePlayingScreen');

  await game.click('ShopBtn');
  await game.until('ShopScreen');
  if (await game.shows('"Got it"')) await game.click('"Got it"');
  await game.click('FacebookBuyBtn');
  await game.clickInPage('#bosswick-social-dialog-accept');
  await game.until('"550"'); // 300 and the first pack's 250
  await game.click('BackArrow');
  await game.until('GamePlayingScreen');

  await game.click('PlusButton');
  await game.until('SelectSquadMembersWindow');
  await game.click('"Got it"');
  await game.click('inviteBtn');
  await game.until('FriendInviteWindow');
  await game.click('"Boots Cobbler"');
  await game.until('"1/50"');
  await game.click('inviteBtn');
  await game.clickInPage('#bosswick-social-dialog-accept');
  await game.until('"0/50"');
  assert.equal(await game.shows('"Boots Cobbler"'), false, 'the invited friend leaves the list');
  await game.click('closeBtn');
  await game.click('closeBtn');

  await game.click('SettingsBtn');
  await game.until('SettingsWindow');
  await game.click('ChkBox');
  await game.wait(500);
  const setting = await game.stored('PurrweedBosswick');
  assert.match(setting ?? '', /"IsSongMute":true/);

  await game.reload();
  await signIn();
  await game.until('GamePlayingScreen');
  for (const entry of ['RankRewardsWindow', 'CheckInWindow']) {
    if (await game.shows(entry)) await game.click('closeBtn');
  }
  assert.equal(await game.stored('PurrweedBosswick'), setting);
  await game.click('SettingsBtn');
  await game.until('SettingsWindow');
  await game.shot('settings-after-reload');
  assert.deepEqual(game.problems, []);
});
