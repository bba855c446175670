// The record pages: a button beside each citation copies it, and the page is named after the record on
// view. Without scripts the pages read the same, only without the buttons.
"use strict";
(function () {
  // The texts, as the element that loads this script gives them.
  const texts = document.currentScript.dataset;
  async function copy(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (e) {
      const area = document.createElement("textarea");
      area.value = text;
      area.setAttribute("readonly", "");
      area.style.position = "fixed";
      area.style.opacity = "0";
      document.body.appendChild(area);
      area.select();
      const done = document.execCommand("copy");
      area.remove();
      return done;
    }
  }
  // Each record's citation is the first cell of its row.
  for (const cell of document.querySelectorAll("tr[id] > td:first-child")) {
    const text = cell.textContent;
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = texts.copy;
    button.addEventListener("click", async () => {
      const copied = await copy(text);
      button.textContent = copied ? texts.copied : texts.byhand;
      setTimeout(() => { button.textContent = texts.copy; }, 2500);
    });
    cell.append(" ", button);
  }
  const pageTitle = document.title;
  function named() {
    const record = location.hash.startsWith("#r") ? document.getElementById(location.hash.slice(1)) : null;
    const heading = record && record.querySelector("td:nth-child(5)");
    document.title = heading ? heading.textContent + " - " + pageTitle : pageTitle;
  }
  window.addEventListener("hashchange", named);
  named();
})();
