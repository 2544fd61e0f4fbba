// The page of one test file: shows what the player's rules (the module) say and hands them
// the user's choices. Every text of the file is put in as text, never as markup.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const form = $('question-form');
  const optionsBox = $('options');
  const status = $('status');
  let module = null;
  let view = null;

  function bytesOf(id) {
    const text = atob($(id).textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  const utf8 = (bytes) => new TextDecoder('utf-8').decode(bytes);

  function call(name, types, args) {
    return JSON.parse(module.ccall(name, 'string', types, args));
  }

  function start() {
    const file = bytesOf('test-file');
    const name = utf8(bytesOf('test-name'));
    const pointer = module._malloc(Math.max(file.length, 1));
    module.HEAPU8.set(file, pointer);
    try {
      show(call('playerStart', ['number', 'number', 'string'], [pointer, file.length, name]), true);
    } finally {
      module._free(pointer);
    }
  }

  function showTotal() {
    status.textContent = '';
    if (view.total === '') return;
    const label = document.createElement('span');
    label.textContent = 'Сумма баллов: ';
    const value = document.createElement('strong');
    value.id = 'total';
    value.textContent = view.total;
    status.append(label, value);
  }

  function showQuestion(fresh) {
    const q = $('question');
    q.textContent = view.question;
    q.dataset.number = String(view.number);
    optionsBox.textContent = '';
    view.options.forEach((text, index) => {
      const k = index + 1;
      const label = document.createElement('label');
      label.className = 'option';
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = 'answer';
      input.value = String(k);
      input.id = 'option' + k;
      input.checked = view.chosen === k;
      const caption = document.createElement('span');
      caption.textContent = text;
      label.append(input, caption);
      optionsBox.append(label);
    });
    form.classList.remove('hidden');
    if (fresh) q.focus();
  }

  function show(next, fresh) {
    const previous = view;
    view = next;
    $('loading').classList.add('hidden');
    document.body.dataset.stage = view.stage;
    document.body.dataset.answers = String(view.answers);
    const heading = view.heading !== '' ? view.heading : 'Тест';
    $('heading').textContent = heading;
    document.title = heading;
    showTotal();
    if (view.stage === 'question') {
      const moved = fresh || !previous || previous.answers !== view.answers;
      if (moved) showQuestion(true);
      return;
    }
    form.classList.add('hidden');
    const outcome = $('outcome');
    $('outcome-heading').textContent = view.stage === 'problem' ? 'Тест не удалось пройти до конца' : 'Результат теста';
    // Shown first, then filled: the live region tells the text as it arrives.
    outcome.classList.remove('hidden');
    $('outcome-text').textContent = view.message;
    $('outcome-heading').focus();
  }

  optionsBox.addEventListener('change', (event) => {
    if (event.target.name !== 'answer' || !event.target.checked) return;
    show(call('playerChoose', ['number'], [Number(event.target.value)]), false);
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    show(call('playerNext', [], []), false);
  });
  // «Пройти тест ещё раз»: the same file on the same play state, as the player starts it again.
  $('again').addEventListener('click', () => {
    $('outcome').classList.add('hidden');
    show(call('playerAgain', [], []), true);
  });

  // The module is compiled as the page loads (the page may fetch nothing, not even its own
  // data: URI); the factory hands it over at once or, built otherwise, through a promise.
  const ready = (instance) => {
    module = instance;
    start();
  };
  const made = createPlayerModule();
  if (made && typeof made.then === 'function') made.then(ready);
  else ready(made);
})();
