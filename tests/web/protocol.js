// The browsers' remote protocols as the page tests speak them: DevTools (Chromium) and
// WebDriver BiDi (Firefox) both send a command as a JSON message with an id and answer it
// with the same id; any other message is an event.
const http = require('http');
const WebSocket = require('ws');

// A JSON document of the browser's own HTTP end point (DevTools' /json/list, /json/version).
function getJson(port, path) {
  return new Promise((resolve, reject) => {
    http.get({host: '127.0.0.1', port, path}, (res) => {
      let body = '';
      res.on('data', (c) => { body += c; });
      res.on('end', () => { try { resolve(JSON.parse(body)); } catch (e) { reject(e); } });
    }).on('error', reject);
  });
}

// Opens the protocol's socket. `send(method, params, sessionId)` resolves with the command's
// result or rejects with its error; `onEvent` gets every message that answers no command.
async function connect(url, onEvent = () => {}) {
  const ws = new WebSocket(url, {perMessageDeflate: false, maxPayload: 1 << 30});
  await new Promise((resolve, reject) => { ws.on('open', resolve); ws.on('error', reject); });
  let next = 1;
  const waiting = new Map();
  ws.on('message', (data) => {
    const msg = JSON.parse(data);
    if (msg.id && waiting.has(msg.id)) {
      const {resolve, reject} = waiting.get(msg.id);
      waiting.delete(msg.id);
      if (msg.type === 'error' || msg.error) {
        // DevTools gives an object, BiDi a name and a message.
        reject(new Error(typeof msg.error === 'string' ? `${msg.error}: ${msg.message}` : JSON.stringify(msg.error)));
      } else {
        resolve(msg.result);
      }
      return;
    }
    onEvent(msg);
  });
  const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
    const id = next++;
    waiting.set(id, {resolve, reject});
    ws.send(JSON.stringify({id, method, params, sessionId}));
  });
  return {ws, send};
}

module.exports = {getJson, connect};
