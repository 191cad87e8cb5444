// The game in a page of headless Chromium, served by a stand-in of its own, and played by real clicks.

import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, mkdirSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {createInterface} from 'node:readline';
import {chromium} from 'playwright-core';

const LIMIT = 60000;

/// The Chromium on the PATH, unless CHROMIUM names another.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // Not this one.
    }
  }
  throw new Error('No Chromium was found: install it, or name it in CHROMIUM.');
}

/// Bytes as they came over the wire, by kind, from the browser's own record of the page's loads.
function downloaded() {
  const sizes = {program: 0, sounds: 0, data: 0};
  for (const entry of performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))) {
    const kind = /\/Sounds\//.test(entry.name) ? 'sounds' : /\/(php|graph|social)\//.test(entry.name) ? 'data' : 'program';
    sizes[kind] += entry.transferSize;
  }
  return sizes;
}

export class StandIn {
  /// Serves the page in `pageFolder`, and keeps its accounts in a folder of its own.
  static async start(program, pageFolder) {
    const dataDir = mkdtempSync(path.join(tmpdir(), 'bosswick-web-'));
    const child = spawn(program, ['--port', '0', '--data-dir', dataDir, '--page', pageFolder, '--log-requests'], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    const log = [];
    createInterface({input: child.stderr}).on('line', (line) => log.push(line));
    const address = await new Promise((resolve, reject) => {
      child.once('exit', (code) => reject(new Error(`The stand-in ended with ${code}: ${log.join(' ')}`)));
      createInterface({input: child.stdout}).once('line', resolve);
    });
    return new StandIn(child, address.trim(), dataDir, log);
  }

  constructor(child, address, dataDir, log) {
    Object.assign(this, {child, address, dataDir, log});
  }

  /// Whether the game has called the script with that name, and the server answered it with 200.
  hasAnswered(script) {
    return this.log.some((line) => line.includes(`/php/PurrweedBosswick/${script}.php 200`));
  }

  stop() {
    this.child.kill();
    rmSync(this.dataDir, {recursive: true, force: true});
  }
}

export class Game {
  static async open(address, shots) {
    const browser = await chromium.launch({
      executablePath: findChromium(),
      args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
             '--disable-sync'],
    });
    const context = await browser.newContext({viewport: {width: 960, height: 640}});
    const game = new Game(browser, context, await context.newPage(), address, shots);
    await game.load();
    return game;
  }

  constructor(browser, context, page, address, shots) {
    Object.assign(this, {browser, context, page, address, shots, problems: []});
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => this.problems.push(`uncaught: ${error.message}`));
    page.on('requestfailed', (request) => this.problems.push(`failed: ${request.url()} ${request.failure()?.errorText}`));
    if (shots) mkdirSync(shots, {recursive: true});
  }

  async load() {
    await this.page.goto(`${this.address}/?driver`);
  }

  async reload() {
    await this.page.reload();
  }

  /// Waits until the target shows on the stage and no transition runs.
  async until(target, limit = LIMIT) {
    await this.page.waitForFunction((wanted) => window.BosswickDriver && BosswickDriver.shows(wanted), target, {
      timeout: limit,
      polling: 100,
    });
  }

  /// Waits until one of the targets shows, and tells which, the first of them when several do.
  async firstOf(targets, limit = LIMIT) {
    const handle = await this.page.waitForFunction(
      (wanted) => wanted.find((target) => BosswickDriver.shows(target)) ?? null,
      targets,
      {timeout: limit, polling: 100}
    );
    return handle.jsonValue();
  }

  /// Whether the target shows, once the game has taken the input before and no transition runs.
  async shows(target, limit = LIMIT) {
    await this.page.waitForFunction(() => window.BosswickDriver && BosswickDriver.isSettled(), null, {
      timeout: limit,
      polling: 100,
    });
    return this.page.evaluate((wanted) => BosswickDriver.shows(wanted), target);
  }

  /// Clicks through the browser where the pointer reaches the target, once nothing covers it and the game has taken
  /// the input before: as a player sees what an earlier click has closed.
  async click(target, limit = LIMIT) {
    await this.until(target, limit);
    const handle = await this.page.waitForFunction(
      (wanted) => {
        try {
          return BosswickDriver.aim(wanted);
        } catch (error) {
          return null;
        }
      },
      target,
      {timeout: limit, polling: 100}
    );
    const point = await handle.jsonValue();
    await this.page.mouse.click(point.x, point.y);
  }

  /// Clicks an element of the page itself, such as a dialog of the social network.
  async clickInPage(selector) {
    await this.page.click(selector, {timeout: LIMIT});
  }

  /// Signs in through the network's own dialog in the page.
  async signIn() {
    await this.clickInPage('#bosswick-social-signin-accept');
  }

  /// Picks the third cat and names it, which leads to the town.
  async makeCat(name) {
    await this.click('WantedPoster#3');
    await this.wait(1000);
    await this.type(name);
    await this.press('Enter');
    await this.until('GamePlayingScreen');
  }

  /// Acknowledges the note that a first visit of a screen brings, once it has faded in.
  async seeNote() {
    await this.wait(1000);
    if (await this.shows('"Got it"')) await this.click('"Got it"');
  }

  /// From the town, a fight against the first rival.
  async startAFight() {
    await this.click('BattleBtn');
    await this.until('OpponentsScreen');
    await this.seeNote();
    await this.click('"Attack"');
    await this.until('BattleScreen');
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  async wait(ms) {
    await this.page.waitForTimeout(ms);
  }

  async shot(name) {
    if (this.shots) await this.page.screenshot({path: path.join(this.shots, `${name}.png`)});
  }

  /// What the page has downloaded so far: `program` (with its art and fonts), `data` and `sounds`, in bytes.
  downloaded() {
    return this.page.evaluate(downloaded);
  }

  stored(name) {
    return this.page.evaluate((key) => localStorage.getItem(`purrweed-bosswick/${key}`), name);
  }

  async close() {
    await this.browser.close();
  }
}
