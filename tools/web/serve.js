// A small static server for the browser build, on 127.0.0.1 only. It sends the headers that make
// the page cross-origin isolated (the game's workers need shared memory), or with --no-isolation
// leaves them out, as a plain host would.
//   node tools/web/serve.js DIR [--port N] [--no-isolation]
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

function serve(root, { port = 0, isolation = true } = {}) {
  const base = fs.realpathSync(root);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let name = decodeURIComponent(url.pathname);
    if (name.endsWith('/')) name += 'skyramp.html';
    const file = path.join(base, path.normalize(name));
    // Only files inside the folder, never anything a ../ or a link reaches outside it.
    let real;
    try { real = fs.realpathSync(file); } catch { real = null; }
    if (real === null || !(real === base || real.startsWith(base + path.sep)) || !fs.statSync(real).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    const headers = { 'Content-Type': types[path.extname(real)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (isolation) {
      headers['Cross-Origin-Opener-Policy'] = 'same-origin';
      headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
      headers['Cross-Origin-Resource-Policy'] = 'same-origin';
    }
    res.writeHead(200, headers);
    fs.createReadStream(real).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };

if (require.main === module) {
  const args = process.argv.slice(2);
  const dir = args.find((a) => !a.startsWith('--')) || '.';
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8080;
  serve(dir, { port, isolation: !args.includes('--no-isolation') }).then((server) => {
    console.log(`Skyramp is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
  });
}
