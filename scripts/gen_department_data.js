#!/usr/bin/env node
// Writes the designer data of the hospital's money tables into assets/data/ from the balance
// rules below. Run from anywhere: `node scripts/gen_department_data.js` writes the files;
// `node scripts/gen_department_data.js --report` prints the early-game arithmetic quoted in
// assets/README.md instead; `--out DIR` writes into DIR/data/ instead of assets/data/ (the tests
// compare that with what is checked in). Edit the rules here, not the generated files.
'use strict';

const fs = require('fs');
const path = require('path');

function assetsDir() {
    const i = process.argv.indexOf('--out');
    if (i < 0) return path.join(__dirname, '..', 'assets');
    if (!process.argv[i + 1]) throw new Error('--out needs a folder');
    return path.resolve(process.argv[i + 1]);
}

const DATA_DIR = path.join(assetsDir(), 'data');

// Clinics in catalogue order; clinic j has the base amount B = 10 * 7^j.
const CLINICS = [
    ['ENT', 'ENT', 'Ears, nose and throat: where every hospital starts.'],
    ['DENTIST', 'Dentist', 'Fillings, braces and brave smiles.'],
    ['EYE_SPECILIST', 'Eye Specialist', 'Eye tests and sharper sight for all ages.'],
    ['GYNAECOLOGIST', 'Gynaecology', 'Care for mothers-to-be.'],
    ['PEDIATRICS', 'Pediatrics', 'Check-ups for the youngest patients.'],
    ['ORTHOPEDICS', 'Orthopedics', 'Bones, joints and plaster casts.'],
    ['RADIOLOGY', 'Radiology', 'X-rays and scans on the spot.'],
    ['NURSING', 'Nursing', 'Round-the-clock care by the nursing team.'],
    ['SURGEON', 'Surgery', 'Operating theatres for the serious cases.'],
    ['VIROLOGY', 'Virology', 'Tests and treatment for infections.'],
    ['BLOOD_BANK', 'Blood Bank', 'Blood donations and transfusions.'],
    ['HOUSE_KEEPING', 'Housekeeping', 'A spotless hospital keeps patients coming.'],
    ['DIETARY', 'Dietary', 'Meal plans that help patients recover.'],
    ['IN_PATIENT', 'In-Patient', 'Beds for patients who stay the night.'],
    ['CASUALTY', 'Casualty', 'Emergencies treated at any hour.'],
    ['STERILIZATION', 'Sterilization', 'Sterile instruments and the ambulance bay.'],
];

// The stages every clinic shares up to level 100 (the passive player's whole game).
const EARLY_STAGES = [
    {level: 1, income: 1, cost: 1.0, name: 'Basic Cabin',
     text: 'A simple {name} cabin with the bare essentials.'},
    {level: 10, income: 2, cost: 1.10, name: 'Trained Assistant',
     text: 'An assistant prepares every patient.'},
    {level: 25, income: 2, cost: 1.10, name: 'Better Instruments',
     text: 'New instruments make every visit count.'},
    {level: 50, income: 2, cost: 1.10, name: 'Modern Cabin',
     text: 'A refitted cabin that patients travel for.'},
    {level: 75, income: 3, cost: 1.10, name: 'Specialist Team',
     text: 'Specialists join the {name} team.'},
    {level: 100, income: 3, cost: 1.10, name: 'In-House Lab',
     text: 'Test results on the spot.'},
];
// Past level 100 a level adds less than 1 % to a clinic's pay (the pay grows by a constant a
// level), so the late game moves on by stages: a doubling every LATE_STEP levels up to the
// maximum level. The clinics that earn most late (the last few of the catalogue, each several
// times the one before) have their late stages shifted against each other by LATE_OFFSETS
// (from the last clinic backwards), so they reach them one after the other, about every four
// to nine levels, instead of all in the same minute.
const LATE_NAMES = [
    ['Research Wing', 'The department runs its own research.'],
    ['Teaching Ward', 'Students learn {name} at the bedside.'],
    ['Day Clinic', 'Short visits are seen the same day.'],
    ['Second Theatre', 'A second room doubles what the team can take on.'],
    ['Specialist Fellows', 'Fellows from abroad join the {name} team.'],
    ['Digital Records', 'Every file is at the doctor\'s fingertips.'],
    ['Regional Centre', 'Patients are sent here from the whole region.'],
    ['Clinical Trials', 'New treatments are tried here first.'],
    ['Robot Assistants', 'Robots fetch, carry and sterilise around the clock.'],
    ['National Referral', 'The hardest cases of the country come here.'],
];
const LATE_FIRST = 115, LATE_STEP = 18, LATE_OFFSETS = [0, 9, 4, 13];
const LATE_INCOME = 2, MAX_LEVEL = 280, TOP_INCOME = 2;

function stagesOf(j) {
    const stages = [...EARLY_STAGES];
    const shift = LATE_OFFSETS[(CLINICS.length - 1 - j) % LATE_OFFSETS.length];
    for (let level = LATE_FIRST + shift, n = 0; level < MAX_LEVEL; level += LATE_STEP, ++n) {
        const [name, text] = LATE_NAMES[n % LATE_NAMES.length];
        stages.push({level, income: LATE_INCOME, cost: 1.10, name, text});
    }
    stages.push({level: MAX_LEVEL, income: TOP_INCOME, cost: 1.10, name: 'Centre of Excellence',
                 text: 'Known across the country for {name}.'});
    return stages;
}

const SALARY_GROWTH = 1.3;
// The base amount of clinic j: 7x the one before up to Orthopedics, then 4.5x a clinic. Each
// clinic still pays several times the one before it, but no longer so much that the newest one
// earns nearly everything: the old clinics' levels keep mattering, and the later clinics come
// at the content plan's pace instead of an hour early.
const EARLY_GROWTH_TO = 5;
const LATE_INCOME_GROWTH = 4.5;
const B = (j) => {
    if (j <= EARLY_GROWTH_TO) return 10n * 7n ** BigInt(j);
    return BigInt(Math.round(10 * 7 ** EARLY_GROWTH_TO * LATE_INCOME_GROWTH ** (j - EARLY_GROWTH_TO)));
};
const num = (big) => Number(big);
const lower = (type) => type.toLowerCase();

// Raises cost 2B x 1.3^(raises + 1): the base is a 64-bit integer, so no clinic's is capped.
function salary(j) {
    return {base: 2 * num(B(j)), growth: SALARY_GROWTH};
}

function clinicDocument(j) {
    const [type, name, description] = CLINICS[j];
    const b = num(B(j));
    const pay = salary(j);
    return {
        department: name,
        department_type: type,
        base_income: b,
        constant_income: b / 5,
        initital_cost: 5 * b,
        upgrade_increment: 0.12,
        salary_hike_initial_cost: pay.base,
        salary_hike_cost_multiply_by: pay.growth,
        waiting_lobby_unlock_initial_cost: 10 * b,
        waiting_lobby_multiply_by: 3,
        extra_waiting_chair_cost: 20 * b,
        description,
        upgradable_contents: stagesOf(j).map((s, k) => ({
            upgrade_name: s.name,
            upgrade_type: `TIER_${k + 1}`,
            level: s.level,
            income_multiplyer: s.income,
            time: 0,
            cost_multiplier: s.cost,
            description: s.text.replace('{name}', name) +
                (k === 0 ? '' : ` Income x${s.income}.`),
        })),
    };
}

function counterDocument(type, name, salaryBase, description) {
    return {
        department: name,
        department_type: type,
        base_income: 0,
        constant_income: 0,
        initital_cost: 0,
        upgrade_increment: 0,
        salary_hike_initial_cost: salaryBase,
        salary_hike_cost_multiply_by: 1.5,
        waiting_lobby_unlock_initial_cost: 0,
        waiting_lobby_multiply_by: 0,
        extra_waiting_chair_cost: 0,
        description,
        upgradable_contents: [{
            upgrade_name: name,
            upgrade_type: 'TIER_1',
            level: 1,
            income_multiplyer: 1,
            time: 0,
            cost_multiplier: 1,
            description,
        }],
    };
}

const COUNTERS = [
    ['CONSULTATION_FEES', 'Reception', 100, 'Every patient pays the consultation fee here.'],
    ['PHARMASY', 'Pharmacy', 200, 'Medicine for the road home; its coin fills over time.'],
];

function icons(type, count) {
    return Array.from({length: count}, (_, k) => `${lower(type)}_stage_${k}`);
}

function holders() {
    const clinics = CLINICS.map(([type, name], j) => ({
        title: name,
        departmentType: type,
        textAssetFile: `departments/${type}.json`,
        iconData: {icons: icons(type, stagesOf(j).length)},
    }));
    const counters = COUNTERS.map(([type, name]) => ({
        title: name,
        departmentType: type,
        textAssetFile: `departments/${type}.json`,
        iconData: {icons: icons(type, 1)},
    }));
    return {jsonDataFileList: [...clinics, ...counters]};
}

// What each clinic costs in the admin's catalogue, tuned with `wardly simulate` so a passive
// player opens each one near the content plan's minute (assets/README.md has the table).
const BUY_VALUES = ['0', '380', '7500', '60000', '400000', '3e6', '2.5e7', '2.5e8', '2.5e9',
                    '2.5e10', '3e11', '3.5e12', '3e13', '1e14', '5e14', '4e15'];

function buyValue(j) {
    return BigInt(Number(BUY_VALUES[j])).toString();
}

function catalogue() {
    return {
        departmentDataList: CLINICS.map(([type, name, description], j) => ({
            title: name,
            departmentType: type,
            sprIcon: `icon_${lower(type)}`,
            description,
            buyValue: buyValue(j),
            dependentDepartments: j === 0 ? '' : CLINICS[j - 1][0],
        })),
        generalDepartmentList: [
            {title: 'Reception', departmentType: 'CONSULTATION_FEES', sprIcon: 'icon_reception'},
            {title: 'Pharmacy', departmentType: 'PHARMASY', sprIcon: 'icon_pharmacy'},
        ],
        parkingSprite: 'icon_parking',
        adminDepartmentSprite: 'icon_admin',
        coinIcon: 'icon_coin',
        gemIcon: 'icon_gem',
    };
}

function hireCost() {
    const clinics = CLINICS.map(([type], j) => ({
        department_type: type,
        hire_cost_list: ['0', (40n * B(j)).toString(), (400n * B(j)).toString()],
    }));
    return {
        staff_hire_cost: [
            {department_type: 'CONSULTATION_FEES', hire_cost_list: ['0', '250', '10000', '500000']},
            ...clinics,
        ],
    };
}

const FILES = {
    'department_upgrades.json': holders,
    'admin_departments.json': catalogue,
    'staff_hire_cost.json': hireCost,
    'staff_and_salary.json': () => ({
        PharmacyStaffHireBaseCost: 0,
        PharmacyStaffHireCostMultiplyBy: 0,
        ConsulationStaffHireBaseCost: 0,
        ConsulationStaffHireCostMultiplyBy: 0,
        ConsultationFees: 10,
        ConsultationFeesPercentage: 50,
    }),
    'parking.json': () => ({
        ParkingBaseCost: 500,
        ParkingCostMultiplier: 10,
        UnlockParkingPerUpgrade: 10,
        MaxUndergroundParkingSlots: 40,
        MaxGroundedSlots: 20,
        AdvertisementBaseCost: 100,
        AdvertisementCostMultiplier: 2.5,
        AdvertisementMaxPatientsPerMinute: 25,
    }),
    'waiting_lobby.json': () => ({WaitingLobbyBaseCost: 1000, WaitingLobbyMultuplyBy: 2}),
    'hospital_data.json': () => ({
        parkingJson: 'parking.json',
        departmentStaffAndSalaryJson: 'staff_and_salary.json',
        waitingLobbyJson: 'waiting_lobby.json',
        departmentStaffHireCostJson: 'staff_hire_cost.json',
        multiplePatientSpawnProbability: 60,
        welcomeBackRewardMinTimeinMinute: 5,
        gameSendBackgroundInSec: 2,
        upgradeBtnHoldSpeed: 0.05,
        receptionIncomePercentage: 10.5,
    }),
};

function write(relative, value) {
    const file = path.join(DATA_DIR, relative);
    fs.mkdirSync(path.dirname(file), {recursive: true});
    fs.writeFileSync(file, JSON.stringify(value, null, 2) + '\n');
}

// The raise and seat bases are 64-bit integers; written as JSON numbers they must stay whole.
function check(documents) {
    for (const doc of documents) {
        for (const key of ['salary_hike_initial_cost', 'waiting_lobby_unlock_initial_cost'])
            if (!Number.isSafeInteger(doc[key]))
                throw new Error(`${doc.department_type}: ${key} ${doc[key]} is not a whole number`);
    }
}

function generate() {
    const documents = CLINICS.map((_, j) => clinicDocument(j));
    const counters = COUNTERS.map((c) => counterDocument(...c));
    check([...documents, ...counters]);
    for (const doc of [...documents, ...counters])
        write(`departments/${doc.department_type}.json`, doc);
    for (const [name, build] of Object.entries(FILES)) write(name, build());
}

// --report: the early-game arithmetic, from the same rules and the game's formulas.

// The stage a level has reached: the last one whose level is not above it.
function stageIndex(doc, level) {
    let k = 0;
    doc.upgradable_contents.forEach((s, i) => { if (s.level <= level) k = i; });
    return k;
}

function stageProduct(doc, k) {
    return doc.upgradable_contents.slice(0, k + 1).reduce((p, s) => p * s.income_multiplyer, 1);
}

// Paid per treated patient, before the campaign and destination factors.
function clinicPay(doc, level, doctors) {
    const base = doc.constant_income * (level - 1) + doc.base_income;
    return base * stageProduct(doc, stageIndex(doc, level)) * doctors;
}

// Price paid at `level` for the next one; Infinity in the last stage.
function levelPrice(doc, level) {
    if (level <= 1) return 0;
    const next = doc.upgradable_contents[stageIndex(doc, level) + 1];
    if (!next) return Infinity;
    if (level === 2) return doc.initital_cost;
    return doc.initital_cost * Math.pow(next.cost_multiplier, level - 2);
}

function salaryPrice(doc, raises) {
    return doc.salary_hike_initial_cost * Math.pow(doc.salary_hike_cost_multiply_by, raises + 1);
}

// Treatment time of clinic j after some raises (the scene values of assets/README.md).
function treatTime(j, raises) {
    const t0 = 10 + 4 * j;
    return t0 + (t0 / 3 - t0) * Math.min(1, (4 * raises) / 100);
}

// Consultation fee: each open clinic's current stage multiplier, not the product so far.
function consultationFee(docs, clinics) {
    const product = clinics.reduce((f, c) => {
        const doc = docs[c.j];
        return f * doc.upgradable_contents[stageIndex(doc, c.level)].income_multiplyer;
    }, 1);
    return 10 * product * 0.5;
}

function report() {
    const ent = clinicDocument(0);
    const fee = consultationFee([ent], [{j: 0, level: 1}]);
    console.log(`Consultation fee with ENT at stage 0: ${fee}`);
    for (let level = 1; level <= 10; ++level) {
        const price = levelPrice(ent, level).toFixed(2);
        console.log(`ENT level ${level}: pay ${clinicPay(ent, level, 1)}, next level ${price}`);
    }
    let total = 0;
    for (let level = 2; level <= 9; ++level) total += levelPrice(ent, level);
    console.log(`Levels 2 -> 10 cost ${total.toFixed(2)} in all`);
    console.log(`ENT level 24 -> 25: ${levelPrice(ent, 24).toFixed(1)}, ` +
                `25 -> 26: ${levelPrice(ent, 25).toFixed(1)}`);
    for (let raises = 0; raises <= 3; ++raises)
        console.log(`Salary raise ${raises + 1}: price ${salaryPrice(ent, raises).toFixed(2)}, ` +
                    `then ${treatTime(0, raises + 1).toFixed(2)} s`);
    console.log(`Second ENT doctor: ${40 * num(B(0))}; dentist: ${buyValue(1)}`);
    for (const r of [10, 11, 12, 13, 14]) {
        const patients = 60 / (Math.floor(60 / r) + 1);
        const treated = Math.min(patients, 60 / treatTime(0, 0));
        const real = treated * clinicPay(ent, 2, 1) + patients * fee;
        const estimate = (clinicPay(ent, 2, 1) * 60) / treatTime(0, 0);
        console.log(`Arrival rate ${r}: ${patients.toFixed(2)} patients/min; ENT level 2 earns ` +
                    `${real.toFixed(0)}/min (HUD estimate ${estimate.toFixed(0)})`);
    }
    simulate(1);
    simulate(2);
}

// A rough steady-state model of the first hour after the tutorial: 12 patients a minute
// (arrival rate 13), split evenly over the open clinics; a clinic treats at most one patient per
// treatment time per doctor and each patient pays the clinic's pay times its doctor count;
// reception charges every patient. The player buys the next department as soon as it is
// affordable, and otherwise the affordable level, doctor or salary raise that pays for itself
// soonest, if within PAYBACK_MIN minutes. `campaign` is the income factor of the double-income
// campaign (1 or 2). No boosters, missions or mega upgrades.
const HORIZON_MIN = 60;
const EARLY_TRACE_SEC = 150;  // list every purchase of the first minutes
const PAYBACK_MIN = 5;        // the player buys only what pays for itself this fast
const PATIENTS_PER_MIN = 12;

function simulate(campaign) {
    const docs = CLINICS.map((_, j) => clinicDocument(j));
    const open = [{j: 0, level: 2, doctors: 1, raises: 0}];  // the tutorial's free level
    let cash = 200;                                           // about what the tutorial leaves
    const income = (clinics) => {
        const share = PATIENTS_PER_MIN / clinics.length;
        let total = PATIENTS_PER_MIN * consultationFee(docs, clinics);
        for (const c of clinics) {
            const treated = Math.min(share, (c.doctors * 60) / treatTime(c.j, c.raises));
            total += treated * clinicPay(docs[c.j], c.level, c.doctors);
        }
        return total * campaign;
    };
    const options = (c) => {
        const doc = docs[c.j];
        const list = [{price: levelPrice(doc, c.level), kind: 'level',
                       apply: (x) => { x.level += 1; }}];
        if (c.doctors < 3) {
            const price = num(B(c.j)) * (c.doctors === 1 ? 40 : 400);
            list.push({price, kind: 'doctor', apply: (x) => { x.doctors += 1; }});
        }
        if (c.raises < 25)
            list.push({price: salaryPrice(doc, c.raises), kind: 'salary raise',
                       apply: (x) => { x.raises += 1; }});
        return list;
    };
    const events = [];
    for (let second = 1; second <= HORIZON_MIN * 60 && open.length < CLINICS.length; ++second) {
        const now = income(open);
        cash += now / 60;
        const nextJ = open.length;
        const nextPrice = Number(buyValue(nextJ));
        if (cash >= nextPrice) {
            cash -= nextPrice;
            open.push({j: nextJ, level: 1, doctors: 1, raises: 0});
            events.push(`${(second / 60).toFixed(1)} min: ${CLINICS[nextJ][0]} bought for ` +
                        `${nextPrice} (income before: ${now.toFixed(0)}/min, ` +
                        `after: ${income(open).toFixed(0)}/min)`);
            continue;
        }
        let best = null;
        open.forEach((c, i) => {
            for (const o of options(c)) {
                if (o.price > cash) continue;
                const trial = open.map((x) => ({...x}));
                o.apply(trial[i]);
                const payback = o.price / Math.max(1e-9, income(trial) - now);  // minutes
                if (payback <= PAYBACK_MIN && (!best || payback < best.payback))
                    best = {payback, i, o};
            }
        });
        if (!best) continue;
        cash -= best.o.price;
        best.o.apply(open[best.i]);
        if (campaign === 1 && second <= EARLY_TRACE_SEC)
            events.push(`${second} s: ${CLINICS[open[best.i].j][0]} ${best.o.kind} for ` +
                        `${best.o.price.toFixed(1)}`);
    }
    console.log(`Model, campaign x${campaign}:`);
    events.forEach((e) => console.log('  ' + e));
}

if (process.argv.includes('--report')) report(); else generate();
