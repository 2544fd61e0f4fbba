// The browser suite: node suite.js player|catalogue|audit BUILD
//
// player     pages of the six samples, the odd, damaged and generated fixtures, played by
//            clicks and by the keyboard with seeded random answers; every question, answer,
//            total and the end must be what PlayState gives for the same answers
//            (web-reference play). tsttool web must refuse a file exactly as check does.
// catalogue  the 44 built-in tests the same way against TestRun (web-reference quiz), and
//            the catalogue's pages of titles and descriptions.
// audit      axe-core on every kind of page, at a desktop's and a phone's width; texts of a
//            file never become markup.
// Every page must make no request and break no rule of its Content-Security-Policy.
// Everything is written in a temporary folder of the suite's own, removed at the end.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const browserTools = require('./browser');

const [mode, buildArg] = process.argv.slice(2);
const build = path.resolve(buildArg || 'build');
const tsttool = path.join(build, 'tools/tsttool/tsttool');
const reference = path.join(build, 'autotests/web/web-reference');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-suite-'));
const failures = [];

function run(program, args) {
  const r = childProcess.spawnSync(program, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (r.error) throw r.error;
  return { status: r.status, stdout: r.stdout, stderr: r.stderr };
}
const referenceJson = (args) => {
  const r = run(reference, args);
  assert.strictEqual(r.status, 0, 'web-reference ' + args.join(' ') + ': ' + r.stderr);
  return JSON.parse(r.stdout);
};

// A small seeded generator (mulberry32), so a failing sequence comes back with its seed.
function seeded(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function fail(what, detail) {
  failures.push(what + '\n    ' + detail);
  console.log('FAIL ' + what + '\n    ' + detail);
}

async function check(what, body) {
  try {
    await body();
    console.log('PASS ' + what);
  } catch (error) {
    fail(what, error && error.stack ? error.stack.split('\n').slice(0, 6).join('\n    ') : String(error));
  }
}

const shownQuestion = (page) => page.evaluate(() => ({
  question: document.getElementById('question').textContent,
  options: [...document.querySelectorAll('#options label span')].map((s) => s.textContent),
  chosen: (() => { const c = document.querySelector('#options input:checked'); return c ? Number(c.value) : 0; })(),
}));

async function activeId(page) { return page.evaluate(() => document.activeElement && document.activeElement.id); }

// Moves the choice from `from` (0: none) to option k with the arrow keys, the focus being on
// the radio group.
async function arrowTo(page, from, k) {
  let at = from;
  if (at === 0) {
    await page.keyboard.press('Space');
    at = 1;
  }
  while (at < k) { await page.keyboard.press('ArrowDown'); ++at; }
  while (at > k) { await page.keyboard.press('ArrowUp'); --at; }
}

// --- the player's pages ---

// Plays the page's test `runs` times, «Пройти тест ещё раз» between the runs.
async function playPlayerPage(browser, pageFile, rng, keyboard, runs = 1) {
  const s = await browserTools.open(browser, pageFile);
  const { page } = s;
  const played = [];
  for (let r = 0; r < runs; ++r) {
    if (r > 0) {
      if (keyboard) {
        assert.strictEqual(await activeId(page), 'outcome-heading');
        await page.keyboard.press('Tab');
        assert.strictEqual(await activeId(page), 'again', 'Tab reaches «Пройти тест ещё раз»');
        await page.keyboard.press('Enter');
      } else {
        await page.click('#again');
      }
      await page.waitForFunction(() => document.body.dataset.answers === '0' || document.body.dataset.stage === 'problem', { timeout: 30000 });
    }
    const actions = [];
    const steps = [];
    for (let guard = 0; guard < 500; ++guard) {
      const stage = await page.evaluate(() => document.body.dataset.stage);
      if (stage !== 'question') break;
      const shown = await shownQuestion(page);
      const n = shown.options.length;
      const action = rng() < 0.25 ? 0 : 1 + Math.floor(rng() * n);
      actions.push(action);
      const before = await page.evaluate(() => Number(document.body.dataset.answers));
      if (keyboard) {
        assert.strictEqual(await activeId(page), 'question', 'the focus is on the new question');
        await page.keyboard.press('Tab');
        const radio = await activeId(page);
        assert.match(String(radio), /^option[1-4]$/, 'Tab reaches the answers');
        if (action > 0) await arrowTo(page, shown.chosen, action);
        await page.keyboard.press('Tab');
        assert.strictEqual(await activeId(page), 'next', 'Tab reaches «Далее >>»');
        await page.keyboard.press('Enter');
      } else {
        if (action > 0) await page.click('#option' + action);
        await page.click('#next');
      }
      await page.waitForFunction((b) => Number(document.body.dataset.answers) > b, { timeout: 30000 }, before);
      const total = await page.evaluate(() => { const t = document.getElementById('total'); return t ? t.textContent : null; });
      steps.push({ question: shown.question, options: shown.options, chosen: shown.chosen, total });
    }
    const end = await page.evaluate(() => ({
      stage: document.body.dataset.stage,
      heading: document.getElementById('heading').textContent,
      message: document.getElementById('outcome-text').textContent,
      focus: document.activeElement && document.activeElement.id,
    }));
    played.push({ actions, steps, end });
  }
  const bad = await browserTools.misbehaviour(s);
  await page.close();
  return played.map((run) => ({ ...run, bad }));
}

function compareRun(what, played, expected, headingShown) {
  const sequence = "answers " + played.actions.join(",");
  const problems = [];
  if (played.bad.length) problems.push('the page misbehaved: ' + played.bad.join('; '));
  if (played.steps.length !== expected.steps.length) problems.push(`questions: page ${played.steps.length}, reference ${expected.steps.length}`);
  for (let i = 0; i < Math.min(played.steps.length, expected.steps.length); ++i) {
    const p = played.steps[i];
    const e = expected.steps[i];
    if (p.question !== e.question) problems.push(`question ${i + 1}: page ${JSON.stringify(p.question)}, reference ${JSON.stringify(e.question)}`);
    if (JSON.stringify(p.options) !== JSON.stringify(e.options)) problems.push(`answers of question ${i + 1}: page ${JSON.stringify(p.options)}, reference ${JSON.stringify(e.options)}`);
    if ('chosen' in e && p.chosen !== e.chosen) problems.push(`answer checked on arrival at question ${i + 1}: page ${p.chosen}, reference ${e.chosen}`);
    if ('total' in e && p.total !== e.total) problems.push(`total after answer ${i + 1}: page ${JSON.stringify(p.total)}, reference ${JSON.stringify(e.total)}`);
  }
  if (played.end.stage !== expected.stage) problems.push(`end: page ${played.end.stage}, reference ${expected.stage}`);
  if (played.end.message !== expected.message) problems.push(`text at the end: page ${JSON.stringify(played.end.message)}, reference ${JSON.stringify(expected.message)}`);
  if (headingShown !== undefined && played.end.heading !== headingShown) problems.push(`heading: page ${JSON.stringify(played.end.heading)}, reference ${JSON.stringify(headingShown)}`);
  if (played.end.stage !== 'question' && played.end.focus !== 'outcome-heading') problems.push('the focus did not move to the end: ' + played.end.focus);
  if (problems.length) throw new Error(`${what}, ${sequence}:\n      ${problems.join('\n      ')}`);
}

async function playerSuite(browser) {
  const fixtures = path.join(work, 'fixtures');
  assert.strictEqual(run(reference, ['fixtures', fixtures]).status, 0);
  const samples = fs.readdirSync(path.join(build, 'samples')).filter((f) => f.endsWith('.tst')).map((f) => path.join(build, 'samples', f));
  assert.strictEqual(samples.length, 6, 'six samples');
  const files = [...samples];
  for (const part of ['odd', 'damaged', 'generated'])
    for (const f of fs.readdirSync(path.join(fixtures, part)).sort()) files.push(path.join(fixtures, part, f));
  const pages = path.join(work, 'pages');
  fs.mkdirSync(pages);
  let refused = 0;
  for (const file of files) {
    const name = path.basename(file, '.tst');
    const part = path.basename(path.dirname(file));
    const pageFile = path.join(pages, part + '-' + name + '.html');
    await check(`tsttool web refuses ${part}/${name} exactly as check does`, async () => {
      const checked = run(tsttool, ['check', file]);
      const made = run(tsttool, ['web', file, '-o', pageFile]);
      if (fs.statSync(file).size !== 0)
        assert.strictEqual(made.status, checked.status, `exit status: web ${made.status}, check ${checked.status}\n${made.stderr}`);
      if (fs.statSync(file).size === 0) {
        // check only warns of an empty file; web refuses it, after the same warning.
        ++refused;
        assert.strictEqual(made.status, 2, 'an empty file is refused');
        assert.ok(made.stderr.startsWith(checked.stderr), 'check\'s messages first');
        assert.match(made.stderr.slice(checked.stderr.length), /ошибка: пустой файл не публикуется/);
        assert.ok(!fs.existsSync(pageFile), 'no page written for an empty file');
        assert.strictEqual(run(reference, ['page', file, pageFile]).status, 0);
      } else if (checked.status === 2) {
        ++refused;
        assert.strictEqual(made.stderr, checked.stderr, 'the same messages');
        assert.ok(!fs.existsSync(pageFile), 'no page written for a file with errors');
        assert.strictEqual(run(reference, ['page', file, pageFile]).status, 0);
      } else {
        assert.ok(fs.statSync(pageFile).size > 0, 'a page written');
      }
    });
    if (!fs.existsSync(pageFile)) continue;
    for (let seed = 1; seed <= 4; ++seed) {
      const keyboard = seed % 2 === 0;
      await check(`${part}/${name}: seed ${seed} by ${keyboard ? 'keyboard' : 'clicks'} gives PlayState's totals and result`, async () => {
        // Seeds 1 and 2 play the test a second time on the same page.
        const runs = await playPlayerPage(browser, pageFile, seeded(seed * 7919 + name.length), keyboard, seed <= 2 ? 2 : 1);
        const expected = referenceJson(['play', file, runs.map((r) => r.actions.join(',')).join('/')]);
        const heading = expected.heading !== '' ? expected.heading : 'Тест';
        compareRun(`${part}/${name} seed ${seed}`, runs[0], expected, heading);
        if (runs.length > 1) compareRun(`${part}/${name} seed ${seed}, played again`, runs[1], expected.again[0], heading);
      });
    }
  }
  await check('the damaged and empty fixtures are refused', async () => assert.strictEqual(refused, 4));
}

// --- the catalogue's pages ---

async function playTestPage(browser, pageFile, rng, keyboard) {
  const s = await browserTools.open(browser, pageFile);
  const { page } = s;
  const actions = [];
  const steps = [];
  for (let guard = 0; guard < 500; ++guard) {
    const stage = await page.evaluate(() => document.body.dataset.stage);
    if (stage !== 'question') break;
    const shown = await shownQuestion(page);
    const number = await page.evaluate(() => Number(document.body.dataset.number));
    const slot = 1 + Math.floor(rng() * shown.options.length);
    actions.push(slot);
    assert.ok(await page.$eval('#next', (b) => b.disabled), '«Далее >>» waits for an answer');
    if (keyboard) {
      assert.strictEqual(await activeId(page), 'question', 'the focus is on the new question');
      if (rng() < 0.5) {
        await page.keyboard.press(String(slot));
        await page.keyboard.press('Enter');
      } else {
        await page.keyboard.press('Tab');
        await arrowTo(page, 0, slot);
        await page.keyboard.press('Tab');
        assert.strictEqual(await activeId(page), 'next', 'Tab reaches «Далее >>»');
        await page.keyboard.press('Enter');
      }
    } else {
      await page.click('#option' + slot);
      await page.click('#next');
    }
    await page.waitForFunction((n) => document.body.dataset.stage !== 'question' || Number(document.body.dataset.number) !== n,
      { timeout: 30000 }, number);
    steps.push({ question: shown.question, options: shown.options });
  }
  const finished = await page.evaluate(() => ({
    stage: document.body.dataset.stage,
    text: document.getElementById('finished-heading').textContent,
    button: document.getElementById('show-result').textContent,
    focus: document.activeElement && document.activeElement.id,
  }));
  assert.deepStrictEqual(finished, { stage: 'finished', text: 'ТЕСТ ОКОНЧЕН', button: 'Результат', focus: 'finished-heading' });
  if (keyboard) {
    await page.keyboard.press('Tab');
    assert.strictEqual(await activeId(page), 'show-result');
    await page.keyboard.press('Enter');
  } else {
    await page.click('#show-result');
  }
  await page.waitForFunction(() => document.body.dataset.stage === 'result', { timeout: 30000 });
  const end = await page.evaluate(() => ({
    stage: document.body.dataset.stage,
    heading: document.getElementById('heading').textContent,
    message: document.getElementById('outcome-text').textContent,
    focus: document.activeElement && document.activeElement.id,
    home: document.getElementById('home').getAttribute('href'),
    homeText: document.getElementById('home').textContent,
  }));
  assert.match(end.home, /^index\.html#page[123]$/);
  assert.strictEqual(end.homeText, 'На главную');
  const bad = await browserTools.misbehaviour(s);
  await page.close();
  return { actions, steps, end, bad };
}

async function catalogueSuite(browser) {
  const site = path.join(work, 'site');
  assert.strictEqual(run(path.join(build, 'tools/quizora-web'), [site]).status, 0, 'quizora-web writes the site');
  const list = referenceJson(['catalogue']);
  assert.strictEqual(list.length, 44, '44 built-in tests');
  for (const test of list) {
    for (let seed = 1; seed <= 2; ++seed) {
      const keyboard = seed === 2;
      await check(`${test.key}: seed ${seed} by ${keyboard ? 'keyboard' : 'clicks'} gives TestRun's result`, async () => {
        const played = await playTestPage(browser, path.join(site, test.key + '.html'), seeded(seed * 104729 + test.page * 31 + test.key.length), keyboard);
        const expected = referenceJson(['quiz', test.key, played.actions.join(',')]);
        compareRun(test.key + ' seed ' + seed, played, expected, test.title);
        assert.strictEqual(played.end.home, 'index.html#page' + test.page, '«На главную» leads to the page that lists the test');
      });
    }
  }
  for (const viewport of [{ width: 1280, height: 800 }, { width: 360, height: 640 }]) {
    await check(`the catalogue at ${viewport.width} px lists every title on its page and shows its description on hover (desktop) and focus`, async () => {
      const s = await browserTools.open(browser, path.join(site, 'index.html'), viewport);
      const { page } = s;
      for (let p = 1; p <= 3; ++p) {
        await page.click(`#pages button[data-page="${p}"]`);
        const titles = await page.$$eval('#titles a.title', (links) => links.map((a) => ({ key: a.dataset.key, title: a.textContent, href: a.getAttribute('href') })));
        const wanted = list.filter((t) => t.page === p);
        assert.deepStrictEqual(titles.map((t) => t.title), wanted.map((t) => t.title), 'the titles of page ' + p);
        for (const t of titles) assert.ok(fs.existsSync(path.join(site, t.href)), t.href + ' exists');
        for (const [i, t] of wanted.entries()) {
          const link = (await page.$$('#titles a.title'))[i];
          if (viewport.width > 700 && i % 2 === 0) await link.hover(); else await link.focus();
          const shown = await page.$eval('#description-text', (e) => e.textContent);
          assert.strictEqual(shown, t.description, 'the description of ' + t.key);
        }
      }
      const bad = await browserTools.misbehaviour(s);
      assert.deepStrictEqual(bad, []);
      await page.close();
    });
  }
  await check('«На главную» goes back to the catalogue page that lists the test', async () => {
    const test = list.filter((t) => t.page === 3)[1];
    const s = await browserTools.open(browser, path.join(site, test.key + '.html'));
    const { page } = s;
    while (await page.evaluate(() => document.body.dataset.stage) === 'question') {
      await page.click('#option1');
      await page.click('#next');
    }
    await page.click('#show-result');
    assert.deepStrictEqual(await browserTools.misbehaviour(s), []);
    await Promise.all([page.waitForNavigation(), page.click('#home')]);
    await page.waitForFunction(() => !document.getElementById('catalogue').classList.contains('hidden'));
    assert.strictEqual(await page.$eval('#list-heading', (e) => e.textContent), 'Тесты для женщин');
    assert.ok((await page.$$eval('#titles a.title', (links) => links.map((a) => a.dataset.key))).includes(test.key));
    await page.close();
  });
  await check('from the keyboard alone: Tab reaches the pages and the titles, focus shows a description, Enter opens the test', async () => {
    const s = await browserTools.open(browser, path.join(site, 'index.html'));
    const { page } = s;
    const focused = () => page.evaluate(() => ({
      id: document.activeElement.id, page: document.activeElement.dataset.page, key: document.activeElement.dataset.key,
    }));
    await page.keyboard.press('Tab');
    assert.strictEqual((await focused()).page, '1', 'the first stop is «стр.1»');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.strictEqual((await focused()).page, '3');
    await page.keyboard.press('Enter');
    assert.strictEqual(await page.$eval('#list-heading', (e) => e.textContent), 'Тесты для женщин');
    await page.keyboard.press('Tab');
    const first = list.filter((t) => t.page === 3)[0];
    assert.strictEqual((await focused()).key, first.key, 'then the first title of page 3');
    assert.strictEqual(await page.$eval('#description-text', (e) => e.textContent), first.description);
    await page.keyboard.press('Tab');
    const second = list.filter((t) => t.page === 3)[1];
    assert.strictEqual(await page.$eval('#description-text', (e) => e.textContent), second.description);
    assert.deepStrictEqual(await browserTools.misbehaviour(s), []);
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    assert.ok(page.url().endsWith('/' + second.key + '.html'), page.url());
    await page.close();
  });
  await check('on a phone the first tap on a title shows its description, the second opens the test', async () => {
    const s = await browserTools.open(browser, path.join(site, 'index.html'), { width: 360, height: 640 }, { touch: true });
    const { page } = s;
    const link = (await page.$$('#titles a.title'))[2];
    const key = await link.evaluate((a) => a.dataset.key);
    await link.tap();
    assert.strictEqual(await page.$eval('#description-text', (e) => e.textContent), list.find((t) => t.key === key).description);
    assert.ok(page.url().endsWith('/index.html'), 'the first tap stays in the catalogue');
    assert.ok(await page.$eval('#description', (panel) => panel.parentElement.matches('#titles li')), 'the description opens under the title');
    assert.deepStrictEqual(await browserTools.misbehaviour(s), []);
    await Promise.all([page.waitForNavigation(), link.tap()]);
    assert.ok(page.url().endsWith('/' + key + '.html'), 'the second tap opens ' + key + ': ' + page.url());
    await page.close();
  });
}

// --- the audit ---

async function axe(page) {
  const source = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  await page.evaluate(source);
  return page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')})`);
  });
}

async function auditSuite(browser) {
  const fixtures = path.join(work, 'fixtures');
  assert.strictEqual(run(reference, ['fixtures', fixtures]).status, 0);
  const site = path.join(work, 'site');
  assert.strictEqual(run(path.join(build, 'tools/quizora-web'), [site]).status, 0);
  const page = (name, file) => {
    const out = path.join(work, name + '.html');
    assert.strictEqual(run(reference, ['page', file, out]).status, 0);
    return out;
  };
  const sample = page('sample', path.join(build, 'samples/son.tst'));
  const noResult = page('no-result', path.join(fixtures, 'odd/no-result.tst'));
  const damaged = page('damaged', path.join(fixtures, 'damaged/damaged-header.tst'));
  const markup = page('markup', path.join(fixtures, 'odd/markup.tst'));
  const damagedLater = page('damaged-later', path.join(fixtures, 'damaged/damaged-question.tst'));
  // Each kind of page, brought to its stage by the clicks a user makes.
  // Answers every question with the option given and requires the page to end as expected.
  const answerAll = (option, end) => async (p) => {
    while (await p.evaluate(() => document.body.dataset.stage) === 'question') {
      const before = await p.evaluate(() => Number(document.body.dataset.answers));
      await p.click('#option' + option);
      await p.click('#next');
      await p.waitForFunction((b) => Number(document.body.dataset.answers) > b, {}, before);
    }
    assert.strictEqual(await p.evaluate(() => document.body.dataset.stage), end);
  };
  const answerTest = async (p, stop) => {
    while (await p.evaluate(() => document.body.dataset.stage) === 'question') {
      await p.click('#option1');
      await p.click('#next');
    }
    if (stop === 'result') {
      await p.click('#show-result');
      await p.waitForFunction(() => document.body.dataset.stage === 'result');
    }
  };
  const kinds = [
    ['catalogue', path.join(site, 'index.html'), async () => {}],
    ['catalogue with a description', path.join(site, 'index.html'), async (p) => p.hover('#titles a.title')],
    ['catalogue page 3', path.join(site, 'index.html'), async (p) => p.click('#pages button[data-page="3"]')],
    ['built-in test question', path.join(site, 'TTest4.html'), async (p) => p.click('#option1')],
    ['built-in test ended', path.join(site, 'TTest217.html'), async (p) => answerTest(p, 'finished')],
    ['built-in test result', path.join(site, 'TTest217.html'), async (p) => answerTest(p, 'result')],
    ['test file question', sample, async (p) => p.click('#option2')],
    ['test file total', sample, async (p) => { await p.click('#option1'); await p.click('#next'); }],
    ['test file result', sample, answerAll(1, 'result')],
    ['test file without a result', noResult, answerAll(2, 'noresult')],
    ['damaged test file', damaged, async (p) => assert.strictEqual(await p.evaluate(() => document.body.dataset.stage), 'problem')],
    ['test file damaged after its first question', damagedLater, answerAll(1, 'problem')],
    ['test file with markup in its texts', markup, async () => {}],
  ];
  for (const [kind, file, bring] of kinds) {
    for (const viewport of [{ width: 1280, height: 800 }, { width: 360, height: 640 }]) {
      for (const scheme of ['light', 'dark']) {
        await check(`axe finds nothing on the ${kind} page at ${viewport.width} px, ${scheme}`, async () => {
          const s = await browserTools.open(browser, file, viewport);
          await s.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
          await bring(s.page);
          const violations = await axe(s.page);
          const bad = await browserTools.misbehaviour(s);
          await s.page.close();
          assert.deepStrictEqual(violations, [], 'axe violations');
          assert.deepStrictEqual(bad, [], 'requests, policy violations, errors');
        });
      }
    }
  }
  await check('the damaged file page shows the player\'s message', async () => {
    const s = await browserTools.open(browser, damaged);
    const shown = await s.page.$eval('#outcome-text', (e) => e.textContent);
    const expected = referenceJson(['play', path.join(fixtures, 'damaged/damaged-header.tst'), '']);
    assert.strictEqual(shown, expected.message);
    assert.match(shown, /повреж/);
    await s.page.close();
  });
  await check('texts of a test file are shown as text, never as markup', async () => {
    const s = await browserTools.open(browser, markup);
    const { page: p } = s;
    const first = await p.evaluate(() => ({
      heading: document.getElementById('heading').textContent,
      question: document.getElementById('question').textContent,
      options: [...document.querySelectorAll('#options label span')].map((e) => e.textContent),
      injected: document.querySelectorAll('main img, main script, main b, main i, main style, main svg, main a[href^="http"]').length,
      title: document.title,
    }));
    assert.strictEqual(first.heading, '<b>Тест</b> & <i>разметка</i>');
    assert.strictEqual(first.title, '<b>Тест</b> & <i>разметка</i>');
    assert.strictEqual(first.question, '<img src=x onerror=alert(1)>');
    assert.deepStrictEqual(first.options, ['<script>alert(2)</script>', '&amp; "кавычки" \'апострофы\'', '</label><b>жирный</b>']);
    assert.strictEqual(first.injected, 0);
    await answerAll(1, 'result')(p);
    const end = await p.evaluate(() => ({
      text: document.getElementById('outcome-text').textContent,
      injected: document.querySelectorAll('main img, main script, main svg, main a[href^="http"], main style').length,
    }));
    assert.strictEqual(end.text, '<a href="http://example.org/">ссылка</a> <svg onload=alert(3)>   ');
    assert.strictEqual(end.injected, 0);
    assert.deepStrictEqual(await browserTools.misbehaviour(s), []);
    await p.close();
  });
  await check('the page follows the browser\'s text size', async () => {
    const s = await browserTools.open(browser, sample, { width: 360, height: 640 });
    const client = await s.page.createCDPSession();
    const size = () => s.page.$eval('#question', (e) => parseFloat(getComputedStyle(e).fontSize));
    const before = await size();
    await client.send('Page.setFontSizes', { fontSizes: { standard: 24, fixed: 20 } }).catch(() => {});
    await s.page.evaluate(() => { document.documentElement.style.fontSize = ''; });
    const after = await size();
    // The emulated default may not reach a file:// page in every build; 150% zoom of the
    // root's size must carry to every text, whatever sets it.
    await s.page.evaluate(() => { document.documentElement.style.fontSize = '150%'; });
    const zoomed = await size();
    assert.ok(zoomed >= before * 1.45, `the question grows with the root text size: ${before} → ${zoomed} (default ${after})`);
    const overflow = await s.page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflow <= 0, 'nothing wider than the phone at 150%: ' + overflow);
    await s.page.close();
  });
}

(async () => {
  let browser;
  try {
    browser = await browserTools.launch(work);
    if (mode === 'player') await playerSuite(browser);
    else if (mode === 'catalogue') await catalogueSuite(browser);
    else if (mode === 'audit') await auditSuite(browser);
    else throw new Error('usage: node suite.js player|catalogue|audit BUILD');
  } catch (error) {
    fail('the suite ran', error.stack || String(error));
  } finally {
    if (browser) await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  console.log(failures.length ? `${failures.length} failed` : 'all passed');
  process.exit(failures.length ? 1 : 0);
})();
