#!/usr/bin/env node
// break_infinity.js timings for the same operation mix as bench/bench_largenumber.cpp: the
// same generator, seed and counts, so both sides work on the same values. Prints ns/op per
// operation as JSON on standard output.
"use strict";

const Decimal = require("break_infinity.js");

const COUNT = 4096;
// Values shown as text: each one once per pass, so V8's number-to-string cache cannot answer
// from the pass before (as it would for 4,096 values repeated).
const SHOWN_COUNT = 1 << 17;
const SEED = 20240611;
const WARMUP_MS = 150;
const ROUNDS = 7;
const ROUND_MS = 60;

// mulberry32, bit for bit as in the C++ benchmark.
function mulberry32(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1) >>> 0;
    t = ((t + Math.imul(t ^ (t >>> 7), t | 61)) ^ t) >>> 0;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function makeInputs() {
  const next = mulberry32(SEED);
  const below = (n) => Math.floor(next() * n);
  const amount = () => {
    const m = 1 + 9 * next();
    const e = below(41);
    const negative = next() < 0.2;
    return Decimal.fromMantissaExponent(negative ? -m : m, e);
  };
  const text = () => {
    if (next() < 0.5) {
      const digits = String(100000 + below(900000));
      const e = below(300);
      return digits.slice(0, 1) + "." + digits.slice(1) + "e" + e;
    }
    const whole = below(1e9);
    const cents = below(100);
    return whole + "." + (cents < 10 ? "0" : "") + cents;
  };
  const fill = (f) => Array.from({ length: COUNT }, f);
  const a = fill(amount);
  const b = fill(amount);
  const ints = fill(() => 1 + below(1000));
  const doubles = fill(() => 0.5 + 2 * next());
  const bases = fill(() => new Decimal(1.05 + 0.95 * next()));
  const powers = fill(() => below(301));
  const texts = fill(text);
  const shown = Array.from({ length: SHOWN_COUNT }, amount);
  return { a, b, ints, doubles, bases, powers, texts, shown };
}

// The game's cash formatter, written against break_infinity.js so the formatting work is the
// same: standard text, then K/M/B/T or the power-of-one-thousand suffix table.
const ABBREVIATIONS = ["M","B","T","q","Q","s","S","O","N","D","U","DD","TD","qD","QD","sD","SD","OD","ND","V","tV","MV","BV","TV","qV","QV","sV","SV","OV","NV","DV","UV","DDV","TDV","qDV","QDV","sDV","SDV","ODV","NDV","VV","tVV","MVV","BVV","TVV","qVV","QVV","sVV","SVV","OVV","NVV","DVV","UDVV","DDVV","TDVV","qDVV","QDVV","sDVV","SDVV","ODVV","NDVV","VVV","tvvv","MVVV","BVVV","tVVV","qVVV","QVVV","sVVV","SVVV","OVVV","NVVV","DVVV","UDVVV","DDVVV","TVVV","qDVVV","QDVVV","sDVVV","SDVVV","ODVVV","NDVVV","VVVV","tVVVV","MVVVV","BVVVV","TVVVV","qVVVV","QVVVV","sVVVV","SVVVV","OVVVV","NVVVV","DVVVV","UDVVVV","DDVVVV","TDVVVV","qDVVVV","QDVVVV","C","tC","MC","BC","TC","qC","QC","sC","SC","OC","NC","DC","UDC"];

function standardText(d) {
  if (d.m === 0) return "0";
  if (d.e >= 15 || d.e <= -5) {
    const digits = Math.abs(d.e) < 10 ? "0" + Math.abs(d.e) : String(Math.abs(d.e));
    return d.m + "E" + (d.e < 0 ? "-" : "+") + digits;
  }
  return String(d.toNumber());
}

function finalMesured(s, digitCount, unit) {
  return s.slice(0, digitCount) + "." + s[digitCount] + unit;
}

function shortenPlain(s) {
  const point = s.indexOf(".");
  if (point >= 0) {
    if (point <= 2) return s.length - point - 1 >= 3 ? s.slice(0, point + 2) : s;
    s = s.slice(0, point);
  }
  const n = s.length;
  if (n >= 4 && n <= 6) return finalMesured(s, n - 3, "K");
  if (n >= 7 && n <= 9) return finalMesured(s, n - 6, "M");
  if (n >= 10 && n <= 12) return finalMesured(s, n - 9, "B");
  if (n >= 13 && n <= 15) return finalMesured(s, n - 12, "T");
  return s;
}

function shortenExponent(s) {
  const mark = s.indexOf("E");
  const m = s.slice(0, mark);
  const e = parseInt(s.slice(mark + 1), 10);
  if (e < 15) return shortenPlain(String(Number(s)));
  if (e > 339) return m + "INF";
  const shift = e % 3;
  const point = m.indexOf(".");
  let whole = point < 0 ? m : m.slice(0, point);
  let frac = point < 0 ? "" : m.slice(point + 1);
  for (let i = 0; i < shift; i++) {
    whole += frac.length ? frac[0] : "0";
    frac = frac.slice(1);
  }
  const digits = frac.length ? whole + "." + frac.slice(0, 2) : whole;
  const unit = e + 1 - ((e + 1 - 13) % 3);
  return digits + (ABBREVIATIONS[(unit - 7) / 3] || "INF");
}

function toMesureString(d) {
  const s = standardText(d);
  const negative = s[0] === "-";
  const magnitude = negative ? s.slice(1) : s;
  const shown = magnitude.indexOf("E") >= 0 ? shortenExponent(magnitude) : shortenPlain(magnitude);
  return negative ? "-" + shown : shown;
}

function operations(inputs) {
  const { a, b, ints, doubles, bases, powers, texts, shown } = inputs;
  return {
    Add: (out) => { for (let i = 0; i < COUNT; i++) out[i] = a[i].add(b[i]); },
    Subtract: (out) => { for (let i = 0; i < COUNT; i++) out[i] = a[i].sub(b[i]); },
    Multiply: (out) => { for (let i = 0; i < COUNT; i++) out[i] = a[i].mul(b[i]); },
    MultiplyInt: (out) => { for (let i = 0; i < COUNT; i++) out[i] = a[i].mul(ints[i]); },
    MultiplyDouble: (out) => { for (let i = 0; i < COUNT; i++) out[i] = a[i].mul(doubles[i]); },
    Compare: (out) => { for (let i = 0; i < COUNT; i++) out[i] = a[i].lt(b[i]); },
    PowInt: (out) => { for (let i = 0; i < COUNT; i++) out[i] = bases[i].pow(powers[i]); },
    ToString: (out) => { for (let i = 0; i < SHOWN_COUNT; i++) out[i] = shown[i].toString(); },
    Parse: (out) => { for (let i = 0; i < COUNT; i++) out[i] = new Decimal(texts[i]); },
    ToMesureString: (out) => { for (let i = 0; i < SHOWN_COUNT; i++) out[i] = toMesureString(shown[i]); },
  };
}

// Operations over the text values walk SHOWN_COUNT of them per pass, the others COUNT.
const PER_PASS = { ToString: SHOWN_COUNT, ToMesureString: SHOWN_COUNT };

function timeRound(op, out, budgetMs, count) {
  const budget = BigInt(Math.round(budgetMs * 1e6));
  const start = process.hrtime.bigint();
  let passes = 0;
  let elapsed = 0n;
  do {
    op(out);
    passes++;
    elapsed = process.hrtime.bigint() - start;
  } while (elapsed < budget);
  return Number(elapsed) / (passes * count);
}

function main() {
  const inputs = makeInputs();
  const out = new Array(SHOWN_COUNT);
  const result = {};
  for (const [name, op] of Object.entries(operations(inputs))) {
    const count = PER_PASS[name] || COUNT;
    timeRound(op, out, WARMUP_MS, count);
    const rounds = [];
    for (let r = 0; r < ROUNDS; r++) rounds.push(timeRound(op, out, ROUND_MS, count));
    rounds.sort((x, y) => x - y);
    result[name] = Number(rounds[Math.floor(ROUNDS / 2)].toFixed(3));
  }
  process.stdout.write(JSON.stringify(result, null, 2) + "\n");
}

main();
