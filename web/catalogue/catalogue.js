// The catalogue of the built-in tests and the page of one test: shows what quizora's rules
// (the module) say and hands them the user's choices, texts always put in as text.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const pageKey = document.body.dataset.page;
  const pageHeadings = { 1: 'Выбор теста', 2: 'Выбор теста', 3: 'Тесты для женщин' };
  let module = null;
  let view = null;

  const call = (name, types, args) => JSON.parse(module.ccall(name, 'string', types, args));
  const pageFile = (key) => key + '.html';

  // --- the catalogue ---
  function showCatalogue() {
    const tests = call('catalogueList', [], []);
    const nav = $('pages');
    const list = $('titles');
    const panel = $('description');
    const wide = window.matchMedia('(min-width: 48rem)');
    let selected = null;
    let touch = false;
    let shownBefore = false;

    function select(entry, item, link) {
      if (selected) selected.link.removeAttribute('aria-current');
      selected = { entry, link };
      link.setAttribute('aria-current', 'true');
      $('description-heading').textContent = entry.title;
      $('description-text').textContent = entry.description;
      $('description-link').href = pageFile(entry.key);
      $('description-open').classList.remove('hidden');
      if (!wide.matches) item.append(panel);
    }

    function showPage(page) {
      if (list.contains(panel)) list.parentElement.after(panel);
      if (selected) selected.link.removeAttribute('aria-current');
      selected = null;
      list.textContent = '';
      $('list-heading').textContent = pageHeadings[page];
      for (const button of nav.children) button.setAttribute('aria-pressed', String(button.dataset.page === String(page)));
      for (const entry of tests.filter((t) => t.page === page)) {
        const item = document.createElement('li');
        const link = document.createElement('a');
        link.className = 'title';
        link.href = pageFile(entry.key);
        link.textContent = entry.title;
        link.dataset.key = entry.key;
        // Hovering shows the description beside the list; where it opens under the title
        // (a narrow window), hovering would move the titles under the pointer, so only focus
        // and taps show it there.
        link.addEventListener('mouseenter', () => { if (wide.matches) select(entry, item, link); });
        link.addEventListener('focus', () => select(entry, item, link));
        link.addEventListener('pointerdown', (event) => {
          touch = event.pointerType === 'touch';
          shownBefore = selected !== null && selected.link === link;
        });
        // On a phone the first tap on a title shows its description; the next one opens it.
        link.addEventListener('click', (event) => {
          if (touch && !shownBefore) {
            event.preventDefault();
            select(entry, item, link);
          }
        });
        item.append(link);
        list.append(item);
      }
    }

    for (let page = 1; page <= 3; ++page) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'стр.' + page;
      button.dataset.page = String(page);
      button.setAttribute('aria-label', 'Страница ' + page);
      button.addEventListener('click', () => {
        location.hash = 'page' + page;
        showPage(page);
      });
      nav.append(button);
    }
    // The panel stays beside the list on a desktop and goes under the chosen title on a phone.
    wide.addEventListener('change', () => {
      if (wide.matches) $('titles').parentElement.after(panel);
      else if (selected) selected.link.parentElement.append(panel);
    });
    const fromHash = /^#page([123])$/.exec(location.hash);
    showPage(fromHash ? Number(fromHash[1]) : 1);
    $('catalogue').classList.remove('hidden');
  }

  // --- one test ---
  function showQuestion() {
    const q = $('question');
    q.textContent = view.question;
    q.dataset.number = String(view.number);
    $('frame').textContent = view.frame !== '' ? view.frame : 'Выберите вариант ответа';
    const box = $('options');
    box.textContent = '';
    view.options.forEach((text, index) => {
      const label = document.createElement('label');
      label.className = 'option';
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = 'answer';
      input.value = String(index + 1);
      input.id = 'option' + (index + 1);
      const caption = document.createElement('span');
      caption.textContent = text;
      label.append(input, caption);
      box.append(label);
    });
    $('next').disabled = true;
    $('question-form').classList.remove('hidden');
    q.focus();
  }

  function show(next) {
    view = next;
    document.body.dataset.stage = view.stage;
    document.body.dataset.number = String(view.number || 0);
    $('question-form').classList.toggle('hidden', view.stage !== 'question');
    $('finished').classList.toggle('hidden', view.stage !== 'finished');
    $('outcome').classList.toggle('hidden', view.stage !== 'result');
    if (view.stage === 'question') {
      showQuestion();
    } else if (view.stage === 'finished') {
      $('finished-heading').focus();
    } else if (view.stage === 'result') {
      $('outcome-text').textContent = view.result;
      $('outcome-heading').focus();
    }
  }

  function checkedSlot() {
    const checked = document.querySelector('#options input:checked');
    return checked ? Number(checked.value) : 0;
  }

  function showTest() {
    const first = call('catalogueStart', ['string'], [pageKey]);
    if (first.stage === 'none') {
      $('heading').textContent = 'Такого теста нет';
      $('test').classList.remove('hidden');
      return;
    }
    $('heading').textContent = first.title;
    document.title = first.title;
    // «На главную» goes back to the catalogue page that lists the test.
    $('home').href = 'index.html#page' + first.page;
    $('options').addEventListener('change', () => { $('next').disabled = checkedSlot() === 0; });
    // As in the desktop program: the digit keys choose an answer.
    document.addEventListener('keydown', (event) => {
      if (view.stage !== 'question' || event.altKey || event.ctrlKey || event.metaKey) return;
      const digit = Number(event.key);
      const input = $('option' + digit);
      if (!Number.isInteger(digit) || !input) return;
      input.checked = true;
      input.focus();
      $('next').disabled = false;
      event.preventDefault();
    });
    // Enter goes on from an answer, as "Далее >>" does once one is chosen.
    $('options').addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || checkedSlot() === 0) return;
      event.preventDefault();
      $('question-form').requestSubmit();
    });
    $('question-form').addEventListener('submit', (event) => {
      event.preventDefault();
      const slot = checkedSlot();
      if (slot !== 0) show(call('catalogueAdvance', ['number'], [slot]));
    });
    $('show-result').addEventListener('click', () => show(call('catalogueAdvance', ['number'], [0])));
    $('test').classList.remove('hidden');
    show(first);
  }

  // The module is compiled as the page loads (the page may fetch nothing, not even its own
  // data: URI); the factory hands it over at once or, built otherwise, through a promise.
  const ready = (instance) => {
    module = instance;
    $('loading').classList.add('hidden');
    if (pageKey === 'index') showCatalogue();
    else showTest();
  };
  const made = createCatalogueModule();
  if (made && typeof made.then === 'function') made.then(ready);
  else ready(made);
})();
