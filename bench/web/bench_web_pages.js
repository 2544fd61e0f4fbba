// The size of a sample's web page and the time from navigation to its first question shown,
// against a plain HTML page that shows the same heading, question and answers (no script, no
// style), measured in the same run, alternating, in one headless Chromium.
//   node bench_web_pages.js BUILD [RUNS]
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const browserTools = require('../../autotests/web/browser');

const build = path.resolve(process.argv[2] || 'build');
const runs = Number(process.argv[3] || 21);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-web-'));
// The median of an odd count is the middle value; of an even count the upper middle one
// (as bench/BenchMedian.h).
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// Milliseconds from the navigation's start to the frame after the first question is in the
// page and laid out, as the page's own clock tells.
async function timeToQuestion(browser, file) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(() => {
    const shown = () => {
      const q = document.getElementById('question');
      return q && q.textContent !== '' && q.getClientRects().length > 0;
    };
    const observer = new MutationObserver(() => {
      if (window.__shown !== undefined || !shown()) return;
      window.__shown = null;
      observer.disconnect();
      requestAnimationFrame(() => { window.__shown = performance.now(); });
    });
    observer.observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
  });
  await page.goto('file://' + file, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.__shown === 'number', { polling: 'raf' });
  const elapsed = await page.evaluate(() => window.__shown);
  await page.close();
  return elapsed;
}

browserTools.withBrowser(work, async (browser) => {
  const results = [];
  for (const sample of ['dengi', 'stress']) {
    const tst = path.join(build, 'samples', sample + '.tst');
    const page = path.join(work, sample + '.html');
    const made = childProcess.spawnSync(path.join(build, 'tools/tsttool/tsttool'), ['web', tst, '-o', page]);
    if (made.status !== 0 && made.status !== 1) throw new Error('tsttool web ' + tst + ': ' + made.stderr);
    const first = JSON.parse(childProcess.execFileSync(path.join(build, 'autotests/web/web-reference'), ['play', tst, '1']));
    const plain = path.join(work, sample + '-plain.html');
    fs.writeFileSync(plain, '<!DOCTYPE html>\n<html lang="ru">\n<head>\n<meta charset="utf-8">\n<title>' + escape(first.heading)
      + '</title>\n</head>\n<body>\n<h1>' + escape(first.heading) + '</h1>\n<form>\n<h2 id="question">' + escape(first.steps[0].question)
      + '</h2>\n' + first.steps[0].options.map((o, i) => `<label><input type="radio" name="answer" value="${i + 1}"> ${escape(o)}</label><br>\n`).join('')
      + '<button type="submit">Далее &gt;&gt;</button>\n</form>\n</body>\n</html>\n');
    await timeToQuestion(browser, page);  // the first load warms the browser up
    await timeToQuestion(browser, plain);
    const pageTimes = [];
    const plainTimes = [];
    for (let i = 0; i < runs; ++i) {
      pageTimes.push(await timeToQuestion(browser, page));
      plainTimes.push(await timeToQuestion(browser, plain));
    }
    const size = fs.statSync(page).size;
    const plainSize = fs.statSync(plain).size;
    const t = median(pageTimes);
    const tp = median(plainTimes);
    results.push(`${sample}.tst: page ${(size / 1024).toFixed(1)} KB (plain page ${(plainSize / 1024).toFixed(1)} KB, ×${(size / plainSize).toFixed(0)}); `
      + `navigation to the first question, median of ${runs}: ${t.toFixed(1)} ms, plain page ${tp.toFixed(1)} ms, ratio ${(t / tp).toFixed(2)}`);
  }
  for (const line of results) console.log(line);
});
