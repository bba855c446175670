// The record pages: a button beside each citation copies it, and the page is named after the record on
// view. Without scripts the pages read the same, only without the buttons.
"use strict";
(function () {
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
  for (const button of document.querySelectorAll("button.copy")) {
    button.hidden = false;
    const label = button.textContent;
    button.addEventListener("click", async () => {
      const text = button.parentElement.querySelector("span").textContent;
      const copied = await copy(text);
      button.textContent = copied ? button.dataset.copied : button.dataset.failed;
      setTimeout(() => { button.textContent = label; }, 2500);
    });
  }
  const pageTitle = document.title;
  function named() {
    const record = location.hash.startsWith("#r") ? document.getElementById(location.hash.slice(1)) : null;
    const heading = record && record.querySelector("h3");
    document.title = heading ? heading.textContent + " - " + pageTitle : pageTitle;
  }
  window.addEventListener("hashchange", named);
  named();
})();
