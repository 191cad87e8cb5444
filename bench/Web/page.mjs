// Measures the page: what a new player downloads before the first screen, and the frame rate of a battle.
//
// BOSSWICK_STANDIN names the stand-in's program and BOSSWICK_PAGE the built page.

import {Game, StandIn} from '../../tests/Web/Game.mjs';

const FRAMES_SPAN = 5000;

/// Animation frames over a span, and the longest gap between two.
function countFrames(span) {
  return new Promise((resolve) => {
    let frames = 0;
    let longest = 0;
    const start = performance.now();
    let last = start;
    const frame = (now) => {
      ++frames;
      longest = Math.max(longest, now - last);
      last = now;
      if (now - start < span) requestAnimationFrame(frame);
      else resolve({perSecond: (frames * 1000) / (now - start), longestGap: longest});
    };
    requestAnimationFrame(frame);
  });
}

const standIn = await StandIn.start(process.env.BOSSWICK_STANDIN, process.env.BOSSWICK_PAGE);
const game = await Game.open(standIn.address);
try {
  await game.signIn();
  await game.until('WantedPoster');
  const sizes = await game.downloaded();
  console.log(`Before the first screen: ${(sizes.program / 1e6).toFixed(2)} MB of program and art, ` +
              `${(sizes.data / 1e6).toFixed(2)} MB of game and network data, ${(sizes.sounds / 1e6).toFixed(2)} MB ` +
              'of sound, as sent.');

  await game.makeCat('Bench');
  await game.seeNote();
  await game.startAFight();
  await game.wait(1500);
  const frames = await game.page.evaluate(countFrames, FRAMES_SPAN);
  console.log(`Battle: ${frames.perSecond.toFixed(1)} frames a second over ${FRAMES_SPAN / 1000} s; ` +
              `longest gap ${frames.longestGap.toFixed(1)} ms.`);
} finally {
  await game.close();
  standIn.stop();
}
