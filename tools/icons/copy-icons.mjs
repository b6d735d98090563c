#!/usr/bin/env node
// Copies the Tabler icons that Zadadur/resources/icons/symbols.json names from the pinned npm package
// into Zadadur/resources/icons/tabler/, with the package's licence. Run after changing the table or the
// pinned version:  npm ci && node tools/icons/copy-icons.mjs
import { copyFileSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const iconsDir = join(root, 'Zadadur', 'resources', 'icons');
const packageDir = join(root, 'node_modules', '@tabler', 'icons');
const table = JSON.parse(readFileSync(join(iconsDir, 'symbols.json'), 'utf8')).symbols;

const target = join(iconsDir, 'tabler');
rmSync(target, { recursive: true, force: true });
for (const file of new Set(Object.values(table))) {
  const destination = join(target, `${file}.svg`);
  mkdirSync(dirname(destination), { recursive: true });
  copyFileSync(join(packageDir, 'icons', `${file}.svg`), destination);
}
copyFileSync(join(packageDir, 'LICENSE'), join(target, 'LICENSE'));
const version = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8')).version;
console.log(`copied ${new Set(Object.values(table)).size} icons of @tabler/icons ${version}`);
