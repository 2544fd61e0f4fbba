// Headless Chromium for the browser suite, the screenshots and the benchmark: Debian's
// chromium, a fresh profile in the caller's temporary folder, nothing fetched or updated.
// Every page opened here records each request it makes, each Content-Security-Policy
// violation, script error and dialog, so a caller can require all of them to be empty.
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

// Debian's chromium as PATH finds it, unless CHROMIUM names another.
function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium is not on PATH (scripts/install-deps installs it)');
}

async function launch(work) {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps', '--no-default-browser-check',
    '--disable-dev-shm-usage', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: chromium(),
    headless: true,
    args,
    ignoreDefaultArgs: ['--user-data-dir'],
    // The browser keeps its caches and settings in the caller's folder too.
    env: { ...process.env, HOME: work, XDG_CONFIG_HOME: path.join(work, 'config'), XDG_CACHE_HOME: path.join(work, 'cache') },
  });
}

// Opens file in a new tab and waits until its script has drawn the page.
async function open(browser, file, viewport = { width: 1280, height: 800 }, options = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (options.touch) await page.emulate({ viewport: { ...viewport, isMobile: true, hasTouch: true }, userAgent: await browser.userAgent() });
  const url = 'file://' + path.resolve(file);
  const session = { page, url, requests: [], problems: [] };
  let navigated = false;
  page.on('request', (request) => {
    // The one request a page may cause is its own navigation.
    if (!navigated && request.url() === url && request.isNavigationRequest()) navigated = true;
    else session.requests.push(request.url().slice(0, 120));
  });
  page.on('pageerror', (error) => session.problems.push('script error: ' + error.message));
  page.on('console', (message) => { if (message.type() === 'error') session.problems.push('console: ' + message.text()); });
  page.on('dialog', async (dialog) => { session.problems.push('dialog: ' + dialog.message()); await dialog.dismiss(); });
  await page.evaluateOnNewDocument(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(e.violatedDirective + ' ' + e.blockedURI));
  });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.stage !== undefined
    || (document.getElementById('catalogue') && !document.getElementById('catalogue').classList.contains('hidden')), { timeout: 60000 });
  return session;
}

// What went wrong on the page beyond what the caller checks: requests, policy violations,
// script errors, dialogs. Empty when the page behaved.
async function misbehaviour(session) {
  const violations = await session.page.evaluate(() => window.__violations);
  return [...session.requests.map((r) => 'request: ' + r), ...violations.map((v) => 'policy: ' + v), ...session.problems];
}

// A script's run in one browser: launches it, hands it to body, and then closes it and removes
// work whatever happened; an error ends the process with status 1 and its stack on stderr.
function withBrowser(work, body) {
  (async () => {
    const browser = await launch(work);
    try {
      await body(browser);
    } finally {
      await browser.close();
      fs.rmSync(work, { recursive: true, force: true });
    }
  })().catch((error) => {
    console.error(error.stack || String(error));
    process.exit(1);
  });
}

module.exports = { launch, open, misbehaviour, withBrowser };
