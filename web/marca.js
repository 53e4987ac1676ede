'use strict';

// The decimal mark of the browser's language, as the window takes its regional settings':
// es-ES writes 2,04; es-MX and en-US write 2.04. The page's one mark: every script hands it to
// the core with the texts, so the boxes, the helps, the sizes and the record all read and write
// numbers alike. Loaded before them.
const MARCA_DECIMAL = (() => {
  const partes = new Intl.NumberFormat(navigator.language).formatToParts(0.5);
  const decimal = partes.find((parte) => parte.type === 'decimal');
  return decimal ? decimal.value : '.';
})();
