"use strict";
(function () {
  var data = JSON.parse(document.getElementById("data").textContent);
  var grid = document.getElementById("grid");
  var sheet = document.getElementById("sheet");
  var quick = document.getElementById("quick");
  var entries = document.getElementById("entries");
  var legend = document.getElementById("legend");
  var byline = document.getElementById("byline");
  var rows = data.rows, columns = data.columns;
  var at = {}; // "row,column" -> cell
  var current = null;

  function percent(value, whole) { return (100 * value / whole) + "%"; }
  function place(element, box) {
    element.style.left = percent(box[0], data.width);
    element.style.top = percent(box[1], data.height);
    element.style.width = percent(box[2], data.width);
    element.style.height = percent(box[3], data.height);
  }

  var rowElements = {};
  data.cells.forEach(function (cell) {
    var row = rowElements[cell.r];
    if (!row) {
      row = document.createElement("div");
      row.setAttribute("role", "row");
      row.setAttribute("aria-rowindex", String(cell.r + 1));
      rowElements[cell.r] = row;
    }
    var element = document.createElement("div");
    element.className = cell.strip ? "cell strip" : "cell";
    element.setAttribute("role", "gridcell");
    element.setAttribute("aria-colindex", String(cell.c + 1));
    element.setAttribute("aria-label", cell.name);
    element.tabIndex = -1;
    element.textContent = cell.caption;
    element.style.backgroundColor = cell.back;
    element.style.color = cell.fore;
    place(element, cell.box);
    element.cell = cell;
    cell.element = element;
    at[cell.r + "," + cell.c] = cell;
    row.appendChild(element);
  });
  Object.keys(rowElements).map(Number).sort(function (a, b) { return a - b; })
    .forEach(function (r) { grid.appendChild(rowElements[r]); });
  // Within each row the cells in reading order, left to right, as the keys go.
  Array.prototype.forEach.call(grid.children, function (row) {
    Array.prototype.slice.call(row.children)
      .sort(function (a, b) { return a.cell.c - b.cell.c; })
      .forEach(function (element) { row.appendChild(element); });
  });

  byline.textContent = data.byLine;
  place(byline, data.byLineBox);

  data.legend.forEach(function (entry) {
    var item = document.createElement("li");
    var swatch = document.createElement("span");
    swatch.className = "swatch";
    swatch.style.backgroundColor = entry.back;
    var name = document.createElement("span");
    name.textContent = entry.name;
    item.appendChild(swatch);
    item.appendChild(name);
    legend.appendChild(item);
  });

  function inReadingOrder(accept, fromEnd) {
    for (var n = 0; n < rows * columns; ++n) {
      var spot = fromEnd ? rows * columns - 1 - n : n;
      var cell = at[Math.floor(spot / columns) + "," + (spot % columns)];
      if (cell && accept(cell)) return cell;
    }
    return null;
  }

  // One cell in the tab order: the current one, or the first before there is one.
  var tabbable = null;
  function makeTabbable(cell) {
    if (tabbable) tabbable.element.tabIndex = -1;
    tabbable = cell;
    cell.element.tabIndex = 0;
  }

  function show(cell) {
    if (current) current.element.classList.remove("current");
    current = cell;
    cell.element.classList.add("current");
    makeTabbable(cell);
    quick.textContent = cell.quick;
    entries.textContent = "";
    entries.hidden = cell.noInfo;
    if (cell.noInfo) return;
    data.topics.forEach(function (topic, k) {
      var term = document.createElement("dt");
      term.textContent = topic;
      var value = document.createElement("dd");
      value.textContent = cell.entries[k];
      entries.appendChild(term);
      entries.appendChild(value);
    });
  }

  function moveTo(cell) {
    if (!cell) return;
    show(cell);
    cell.element.focus();
  }

  function walk(from, rowStep, columnStep) {
    for (var r = from.r + rowStep, c = from.c + columnStep;
         r >= 0 && r < rows && c >= 0 && c < columns; r += rowStep, c += columnStep) {
      if (at[r + "," + c]) return at[r + "," + c];
    }
    return null;
  }

  // Typing finds a cell: the first in reading order whose caption starts with what was
  // typed, else the first whose name (entry 1 or a part of it between slashes) does.
  // A pause of a second starts a new search.
  var typed = "", typedAt = -Infinity;
  function find(text) {
    var wanted = text.toLowerCase();
    function starts(value) { return value.toLowerCase().indexOf(wanted) === 0; }
    return inReadingOrder(function (cell) { return starts(cell.caption); }) ||
      inReadingOrder(function (cell) {
        return starts(cell.entries[0]) || cell.entries[0].split("/").some(function (part) {
          return starts(part.trim());
        });
      });
  }

  grid.addEventListener("keydown", function (event) {
    var from = current || inReadingOrder(function () { return true; });
    if (!from || event.altKey || event.ctrlKey || event.metaKey) return;
    var to;
    switch (event.key) {
      case "ArrowLeft": to = walk(from, 0, -1); break;
      case "ArrowRight": to = walk(from, 0, 1); break;
      case "ArrowUp": to = walk(from, -1, 0); break;
      case "ArrowDown": to = walk(from, 1, 0); break;
      case "Home": to = inReadingOrder(function () { return true; }); break;
      case "End": to = inReadingOrder(function () { return true; }, true); break;
      default:
        if (event.key.length !== 1 || event.key === " ") return;
        if (event.timeStamp - typedAt >= 1000) typed = "";
        typed += event.key;
        typedAt = event.timeStamp;
        to = find(typed);
    }
    event.preventDefault();
    moveTo(to);
  });
  grid.addEventListener("mouseover", function (event) {
    var element = event.target.closest(".cell");
    if (element && element.cell !== current) show(element.cell);
  });
  grid.addEventListener("focusin", function (event) {
    var element = event.target.closest(".cell");
    if (element && element.cell !== current) show(element.cell);
  });
  grid.addEventListener("click", function (event) {
    var element = event.target.closest(".cell");
    if (element) moveTo(element.cell);
  });

  var first = inReadingOrder(function () { return true; });
  if (first) makeTabbable(first);
})();
