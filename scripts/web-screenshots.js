// The web pages as PNG at a phone's 360 × 640 and a desktop's 1280 × 800, each kind of page at
// the stage a user brings it to: node scripts/web-screenshots.js BUILD OUTPUT_FOLDER
// (scripts/screenshots calls it; the browser and its tools as the browser suite has them).
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const browserTools = require('../autotests/web/browser');

const [buildArg, outArg] = process.argv.slice(2);
const build = path.resolve(buildArg);
const out = path.resolve(outArg);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-screenshots-'));

function run(program, args) {
  const r = childProcess.spawnSync(program, args, { encoding: 'utf8' });
  if (r.status !== 0 && r.status !== 1) throw new Error(`${program} ${args.join(' ')}: ${r.stderr}`);
}

async function answer(page, option) {
  const before = await page.evaluate(() => Number(document.body.dataset.answers || document.body.dataset.number));
  await page.click('#option' + option);
  await page.click('#next');
  await page.waitForFunction((b) => Number(document.body.dataset.answers || document.body.dataset.number) !== b
    || !['question'].includes(document.body.dataset.stage), {}, before);
}

const answerAll = (option) => async (page) => {
  while (await page.evaluate(() => document.body.dataset.stage) === 'question') await answer(page, option);
};

browserTools.withBrowser(work, async (browser) => {
  const site = path.join(work, 'site');
  run(path.join(build, 'tools/quizora-web'), [site]);
  const fixtures = path.join(work, 'fixtures');
  run(path.join(build, 'autotests/web/web-reference'), ['fixtures', fixtures]);
  const sample = path.join(work, 'son.html');
  run(path.join(build, 'tools/tsttool/tsttool'), ['web', path.join(build, 'samples/son.tst'), '-o', sample]);
  const noResult = path.join(work, 'no-result.html');
  run(path.join(build, 'tools/tsttool/tsttool'), ['web', path.join(fixtures, 'odd/no-result.tst'), '-o', noResult]);
  const damaged = path.join(work, 'damaged.html');
  run(path.join(build, 'autotests/web/web-reference'), ['page', path.join(fixtures, 'damaged/damaged-question.tst'), damaged]);
  const shots = [
    ['catalogue', path.join(site, 'index.html'), async (p) => p.focus('#titles a.title')],
    ['catalogue-page3', path.join(site, 'index.html'), async (p) => { await p.click('#pages button[data-page="3"]'); await p.focus('#titles a.title'); }],
    ['test-question', path.join(site, 'TTest4.html'), async (p) => p.click('#option2')],
    ['test-finished', path.join(site, 'TTest4.html'), async (p) => {
      while (await p.evaluate(() => document.body.dataset.stage) === 'question') await answer(p, 1);
    }],
    ['test-result', path.join(site, 'TTest4.html'), async (p) => {
      while (await p.evaluate(() => document.body.dataset.stage) === 'question') await answer(p, 1);
      await p.click('#show-result');
    }],
    ['file-question', sample, async () => {}],
    ['file-total', sample, async (p) => { await answer(p, 1); await p.click('#option2'); }],
    ['file-result', sample, answerAll(1)],
    ['file-no-result', noResult, answerAll(2)],
    ['file-damaged', damaged, answerAll(1)],
  ];
  fs.mkdirSync(out, { recursive: true });
  for (const [name, file, bring] of shots) {
    for (const [width, height] of [[360, 640], [1280, 800]]) {
      for (const scheme of ['light', 'dark']) {
        const s = await browserTools.open(browser, file, { width, height });
        await s.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        await bring(s.page);
        const suffix = scheme === 'dark' ? '-dark' : '';
        await s.page.screenshot({ path: path.join(out, `${name}-${width}x${height}${suffix}.png`) });
        await s.page.close();
      }
    }
  }
  console.log('web pages written to ' + out);
});
