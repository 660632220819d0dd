// The peer: reads FILE and parses it with adif-parser-ts; prints the
// milliseconds from before the read to after the parse, the record count and
// the CPU time of those milliseconds (user and system, all threads).
const fs = require('fs');
const { AdifParser } = require('adif-parser-ts');

const datei = process.argv[2];
const cpu = process.cpuUsage();
const start = process.hrtime.bigint();
const text = fs.readFileSync(datei, 'latin1');
const adif = AdifParser.parseAdi(text);
const ms = Number(process.hrtime.bigint() - start) / 1e6;
const verbraucht = process.cpuUsage(cpu);
const cpums = (verbraucht.user + verbraucht.system) / 1e3;
console.log(`${ms.toFixed(3)} ${adif.records.length} ${cpums.toFixed(3)}`);
