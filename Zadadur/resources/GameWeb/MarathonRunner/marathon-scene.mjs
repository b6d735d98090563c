// The runner scene in three.js, built in code: the track from the payload's segments, obstacles, the
// runner figure with its chase camera, pooled city scenery laid out by route distance, and the page's
// own scenes (water station, rescue, finish confetti). Engine axes: y up, heading 0 along -z, forward
// (sin h, 0, -cos h). Layout work happens when a payload arrives; a frame only eases and animates, with
// every vector, colour and matrix made up front.
import * as THREE from "../vendor/three/three.module.js";
import { COURSE_LENGTH_METERS, WATER_STATION_SPACING_METERS, CITY_COURSE, easeFactor, headingDelta } from "./marathon-protocol.mjs";

const SEGMENT_LENGTH = 20;
const DEFAULT_WIDTH = 8.4;
const CITY_LANE_SPACING = 2.7;
const HURDLE_HEIGHT = 0.9;
const BAR_FRAME_HEIGHT = 2.35;
// Below a standing runner's 1.6 m, above a crouched one's 0.82 m.
const BAR_BOTTOM = 1.2;
const STANDING_HEIGHT = 1.6;
const CROUCHED_HEIGHT = 0.82;
const RAIL_HEIGHT = 1.0;
const FALL_SECONDS = 0.85;
const EASE_MILLIS = 60;
// A jump larger than this is a new place (a new run or session), not motion.
const SNAP_METERS = 25;
const CAMERA_BEHIND = 7;
const CAMERA_ABOVE = 3.4;
const CAMERA_LOOK_AHEAD = 8;
const STRIDE_RADIANS_PER_METER = 1.7;
const CLASSIC_SPEED = 6;

const MAX_SEGMENTS = 40;
const MAX_OBSTACLES = 40;
const CONFETTI_COUNT = 160;

function hash01(n) {
  const s = Math.sin(n * 12.9898 + 78.233) * 43758.5453;
  return s - Math.floor(s);
}

function pool(geometry, material, capacity, scene) {
  const mesh = new THREE.InstancedMesh(geometry, material, capacity);
  mesh.count = 0;
  mesh.frustumCulled = false;
  scene.add(mesh);
  return mesh;
}

// Software GL is fill-bound: no lights, each vertex carries a fixed shade of its face's slope toward
// the sun, and an unlit material multiplies it with the colour.
const SUN = new THREE.Vector3(0.4, 1, 0.3).normalize();

function shaded(geometry) {
  const normals = geometry.getAttribute("normal");
  const colors = new Float32Array(normals.count * 3);
  const normal = new THREE.Vector3();
  for (let i = 0; i < normals.count; ++i) {
    normal.fromBufferAttribute(normals, i);
    const shade = 0.6 + 0.4 * Math.max(0, normal.dot(SUN));
    colors[i * 3] = colors[i * 3 + 1] = colors[i * 3 + 2] = shade;
  }
  geometry.setAttribute("color", new THREE.BufferAttribute(colors, 3));
  return geometry;
}

function unlit(color) {
  return new THREE.MeshBasicMaterial({ color, vertexColors: true });
}

// A figure of boxes with pivots for the run cycle, standing 1.6 m on its local origin.
function buildFigure(shirtColor) {
  const root = new THREE.Group();
  const body = new THREE.Group();
  root.add(body);
  const skin = unlit(0xe0b28c);
  const shirt = unlit(shirtColor);
  const shorts = unlit(0x23304a);
  const torso = new THREE.Mesh(shaded(new THREE.BoxGeometry(0.42, 0.56, 0.24)), shirt);
  torso.position.y = 1.08;
  body.add(torso);
  const head = new THREE.Mesh(shaded(new THREE.SphereGeometry(0.13, 12, 8)), skin);
  head.position.y = 1.48;
  body.add(head);
  const limb = (x, y, length, thickness, material) => {
    const pivot = new THREE.Group();
    pivot.position.set(x, y, 0);
    const part = new THREE.Mesh(shaded(new THREE.BoxGeometry(thickness, length, thickness)), material);
    part.position.y = -length / 2;
    pivot.add(part);
    body.add(pivot);
    return pivot;
  };
  const figure = {
    root,
    body,
    leftLeg: limb(-0.12, 0.8, 0.8, 0.16, shorts),
    rightLeg: limb(0.12, 0.8, 0.8, 0.16, shorts),
    leftArm: limb(-0.28, 1.33, 0.6, 0.11, skin),
    rightArm: limb(0.28, 1.33, 0.6, 0.11, skin)
  };
  return figure;
}

function poseFigure(figure, stride, swing, armLift) {
  figure.leftLeg.rotation.x = stride * swing;
  figure.rightLeg.rotation.x = -stride * swing;
  figure.leftArm.rotation.x = -stride * swing * 0.9 + armLift;
  figure.rightArm.rotation.x = stride * swing * 0.9 + armLift;
}

function buildArch(color, bannerColor) {
  const arch = new THREE.Group();
  const frame = unlit(color);
  const post = shaded(new THREE.BoxGeometry(0.5, 5, 0.5));
  const left = new THREE.Mesh(post, frame);
  left.position.set(-5.2, 2.5, 0);
  const right = new THREE.Mesh(post, frame);
  right.position.set(5.2, 2.5, 0);
  const beam = new THREE.Mesh(shaded(new THREE.BoxGeometry(10.9, 0.6, 0.5)), frame);
  beam.position.y = 5;
  const banner = new THREE.Mesh(shaded(new THREE.BoxGeometry(8, 0.9, 0.2)), unlit(bannerColor));
  banner.position.y = 4.2;
  arch.add(left, right, beam, banner);
  arch.visible = false;
  return arch;
}

export class MarathonScene {
  constructor(renderer) {
    this.renderer = renderer;
    this.scene = new THREE.Scene();
    this.scene.background = new THREE.Color(0x9cc7ea);
    this.scene.fog = new THREE.Fog(0x9cc7ea, 140, 320);
    this.camera = new THREE.PerspectiveCamera(62, 1, 0.1, 400);

    this.dummy = new THREE.Object3D();
    this.color = new THREE.Color();
    this.forward = new THREE.Vector3();
    this.target = new THREE.Vector3();
    this.cameraGoal = new THREE.Vector3();
    this.lookAt = new THREE.Vector3();

    const box = shaded(new THREE.BoxGeometry(1, 1, 1));
    const ground = new THREE.Mesh(new THREE.PlaneGeometry(900, 900), new THREE.MeshBasicMaterial({ color: 0x7aa85e }));
    ground.rotation.x = -Math.PI / 2;
    ground.position.y = -0.4;
    this.ground = ground;
    this.scene.add(ground);

    const s = this.scene;
    this.roads = pool(box, unlit(0x4a4d55), MAX_SEGMENTS, s);
    this.decks = pool(box, unlit(0x9a7a58), MAX_SEGMENTS, s);
    this.girders = pool(box, unlit(0x5f6670), MAX_SEGMENTS * 2, s);
    this.gaps = pool(box, unlit(0x2a5d8c), MAX_SEGMENTS, s);
    this.pads = pool(box, unlit(0x6a6d78), MAX_SEGMENTS * 2, s);
    this.lines = pool(box, unlit(0xf4f4ef), MAX_SEGMENTS * 4, s);
    this.rails = pool(box, unlit(0xd8dde6), MAX_SEGMENTS * 2, s);
    this.hurdleBars = pool(box, unlit(0xffffff), MAX_OBSTACLES, s);
    this.hurdlePosts = pool(box, unlit(0x2d2d33), MAX_OBSTACLES * 2, s);
    this.barBoards = pool(box, unlit(0xffffff), MAX_OBSTACLES, s);
    this.barPosts = pool(box, unlit(0x3a3f4a), MAX_OBSTACLES * 2, s);
    this.buildings = pool(box, unlit(0xffffff), MAX_SEGMENTS * 2, s);
    this.trunks = pool(box, unlit(0x7a5334), MAX_SEGMENTS * 4, s);
    this.crowns = pool(shaded(new THREE.IcosahedronGeometry(1, 0)), unlit(0x3f8a3c), MAX_SEGMENTS * 4, s);
    this.spectators = pool(box, unlit(0xffffff), MAX_SEGMENTS * 8, s);
    this.boards = pool(box, unlit(0x2d6cdf), MAX_SEGMENTS, s);
    this.boardPosts = pool(box, unlit(0x3a3f4a), MAX_SEGMENTS, s);

    this.startArch = buildArch(0x2d6cdf, 0xffffff);
    this.finishArch = buildArch(0xd23a3a, 0xffd23a);
    s.add(this.startArch, this.finishArch);

    this.runner = buildFigure(0xff7a1a);
    // Heading first, then the topple about the runner's own side axis.
    this.runner.root.rotation.order = "YXZ";
    s.add(this.runner.root);

    this.station = new THREE.Group();
    const table = new THREE.Mesh(shaded(new THREE.BoxGeometry(2.4, 0.8, 0.8)), unlit(0x1f7ae0));
    table.position.y = 0.4;
    this.station.add(table);
    const cup = shaded(new THREE.CylinderGeometry(0.05, 0.04, 0.12, 8));
    const cupMaterial = unlit(0xffffff);
    for (let i = 0; i < 6; ++i) {
      const c = new THREE.Mesh(cup, cupMaterial);
      c.position.set(-1 + i * 0.4, 0.86, 0);
      this.station.add(c);
    }
    this.volunteers = [buildFigure(0x3fc1ff), buildFigure(0x3fc1ff)];
    this.volunteers[0].root.position.set(-0.7, 0, -0.8);
    this.volunteers[1].root.position.set(0.7, 0, -0.8);
    for (const volunteer of this.volunteers)
      this.station.add(volunteer.root);
    this.station.visible = false;
    s.add(this.station);

    this.rescue = new THREE.Group();
    const cart = new THREE.Mesh(shaded(new THREE.BoxGeometry(1.6, 1.3, 2.6)), unlit(0xf6f6f6));
    cart.position.y = 0.85;
    const stripe = new THREE.Mesh(shaded(new THREE.BoxGeometry(1.62, 0.25, 2.62)), unlit(0xd23a3a));
    stripe.position.y = 0.9;
    this.beaconMaterial = new THREE.MeshBasicMaterial({ color: 0xff2020 });
    const beacon = new THREE.Mesh(shaded(new THREE.BoxGeometry(0.9, 0.2, 0.3)), this.beaconMaterial);
    beacon.position.y = 1.6;
    const wheel = shaded(new THREE.CylinderGeometry(0.3, 0.3, 0.2, 12));
    const wheelMaterial = unlit(0x222222);
    this.rescue.add(cart, stripe, beacon);
    for (const [x, z] of [[-0.8, -0.9], [0.8, -0.9], [-0.8, 0.9], [0.8, 0.9]]) {
      const w = new THREE.Mesh(wheel, wheelMaterial);
      w.rotation.z = Math.PI / 2;
      w.position.set(x, 0.3, z);
      this.rescue.add(w);
    }
    this.medic = buildFigure(0xf6f6f6);
    this.medic.root.position.set(-1.6, 0, 0.6);
    this.rescue.add(this.medic.root);
    this.rescue.visible = false;
    s.add(this.rescue);

    this.confetti = pool(new THREE.PlaneGeometry(0.18, 0.12),
                         new THREE.MeshBasicMaterial({ color: 0xffffff, side: THREE.DoubleSide }), CONFETTI_COUNT, s);
    const palette = [0xff4d4d, 0xffd23a, 0x4fd18b, 0x3fa9ff, 0xc46bff];
    for (let i = 0; i < CONFETTI_COUNT; ++i)
      this.confetti.setColorAt(i, this.color.setHex(palette[i % palette.length]));
    this.confetti.instanceColor.needsUpdate = true;

    // The shown state, eased toward the last payload's.
    this.shown = { x: 0, y: 0, z: 0, heading: 0, placed: false };
    this.goal = { x: 0, y: 0, z: 0, heading: 0 };
    this.payload = null;
    this.live = true;
    this.stride = 0;
    this.fallStartedAt = -1;
    this.time = 0;
    this.layoutKey = "";
    this.story = null;
    this.stationMark = -1;
    this.anchor = { x: 0, z: 0, heading: 0 };
  }

  reset() {
    this.payload = null;
    this.shown.placed = false;
    this.layoutKey = "";
    this.fallStartedAt = -1;
    this.stationMark = -1;
    this.station.visible = false;
    this.rescue.visible = false;
    this.confetti.count = 0;
  }

  resize(width, height) {
    this.renderer.setSize(width, height, false);
    this.camera.aspect = width / Math.max(1, height);
    this.camera.updateProjectionMatrix();
  }

  // A new payload: the goal of the easing, the track, obstacles and scenery.
  apply(payload, story, live) {
    this.payload = payload;
    this.story = story;
    this.live = live;
    const player = payload.player || {};
    this.goal.x = Number(player.x) || 0;
    this.goal.y = Number(player.y) || 0;
    this.goal.z = Number(player.z) || 0;
    this.goal.heading = Number(player.heading) || 0;
    const shown = this.shown;
    if (!shown.placed || Math.hypot(this.goal.x - shown.x, this.goal.z - shown.z) > SNAP_METERS) {
      shown.x = this.goal.x;
      shown.y = this.goal.y;
      shown.z = this.goal.z;
      shown.heading = this.goal.heading;
      shown.placed = true;
    }
    if (player.falling === true) {
      if (this.fallStartedAt < 0)
        this.fallStartedAt = this.time;
    } else if (payload.rendererPhase !== "GameOver") {
      this.fallStartedAt = -1;
    }
    const segments = Array.isArray(payload.segments) ? payload.segments : [];
    const city = payload.course === CITY_COURSE;
    const first = segments.length > 0 ? segments[0].id : -1;
    const last = segments.length > 0 ? segments[segments.length - 1].id : -1;
    const key = first + ":" + last + ":" + segments.length + ":" + city;
    if (key !== this.layoutKey) {
      this.layoutKey = key;
      this.layoutTrack(segments, city);
      this.layoutScenery(segments, city);
    }
    this.layoutObstacles(Array.isArray(payload.obstacles) ? payload.obstacles : []);
    this.placeStory(payload, story);
  }

  // Places a unit box of the pool in a segment's frame.
  place(mesh, index, segment, along, lateral, y, sx, sy, sz) {
    const h = segment.heading;
    const sin = Math.sin(h);
    const cos = Math.cos(h);
    const d = this.dummy;
    d.position.set(segment.x + sin * along + cos * lateral, segment.y + y, segment.z - cos * along + sin * lateral);
    d.rotation.set(0, -h, 0);
    d.scale.set(sx, sy, sz);
    d.updateMatrix();
    mesh.setMatrixAt(index, d.matrix);
  }

  layoutTrack(segments, city) {
    let roads = 0, decks = 0, girders = 0, gaps = 0, pads = 0, lines = 0, rails = 0;
    const count = Math.min(segments.length, MAX_SEGMENTS);
    for (let i = 0; i < count; ++i) {
      const seg = segments[i];
      const width = seg.width > 0 ? seg.width : DEFAULT_WIDTH;
      const length = seg.length > 0 ? seg.length : SEGMENT_LENGTH;
      const mid = length / 2;
      if (seg.type === "straight") {
        this.place(this.roads, roads++, seg, mid, 0, -0.15, width, 0.3, length);
        const separator = city ? CITY_LANE_SPACING / 2 : width / 6;
        const edge = width / 2 - 0.25;
        for (const lateral of [-edge, -separator, separator, edge])
          this.place(this.lines, lines++, seg, mid, lateral, 0.005, 0.12, 0.02, length - 0.6);
      } else if (seg.type === "bridge") {
        this.place(this.decks, decks++, seg, mid, 0, -0.12, width, 0.24, length);
        this.place(this.girders, girders++, seg, mid, -width / 2 + 0.2, -0.55, 0.4, 0.7, length);
        this.place(this.girders, girders++, seg, mid, width / 2 - 0.2, -0.55, 0.4, 0.7, length);
        // The water below: the gap the deck spans.
        this.place(this.gaps, gaps++, seg, mid, 0, -2.19, width * 4, 3.6, length - 0.02);
      } else {
        // A turn: a plain pad, with the corner filled where the next road leaves.
        this.place(this.pads, pads++, seg, mid, 0, -0.15, width, 0.3, length);
        this.place(this.pads, pads++, seg, length, 0, -0.14, width, 0.3, width);
      }
      if (seg.type === "straight" || seg.type === "bridge") {
        const railStart = Math.max(0, Number(seg.railStart) || 0);
        const railEnd = Math.max(0, Number(seg.railEnd) || 0);
        const railLength = length - railStart - railEnd;
        if (railLength > 0) {
          const along = railStart + railLength / 2;
          this.place(this.rails, rails++, seg, along, -width / 2, RAIL_HEIGHT / 2, 0.14, RAIL_HEIGHT, railLength);
          this.place(this.rails, rails++, seg, along, width / 2, RAIL_HEIGHT / 2, 0.14, RAIL_HEIGHT, railLength);
        }
      }
    }
    this.finish(this.roads, roads);
    this.finish(this.decks, decks);
    this.finish(this.girders, girders);
    this.finish(this.gaps, gaps);
    this.finish(this.pads, pads);
    this.finish(this.lines, lines);
    this.finish(this.rails, rails);
  }

  finish(mesh, count) {
    mesh.count = count;
    mesh.instanceMatrix.needsUpdate = true;
    if (mesh.instanceColor)
      mesh.instanceColor.needsUpdate = true;
  }

  // Scenery by route distance: segment n covers [20 n, 20 n + 20). Bridges cross water and turns leave
  // room for the road that follows, so only straights get buildings and trees.
  layoutScenery(segments, city) {
    let buildings = 0, trunks = 0, crowns = 0, spectators = 0, boards = 0;
    this.startArch.visible = false;
    this.finishArch.visible = false;
    const count = Math.min(segments.length, MAX_SEGMENTS);
    for (let i = 0; i < count; ++i) {
      const seg = segments[i];
      const width = seg.width > 0 ? seg.width : DEFAULT_WIDTH;
      const length = seg.length > 0 ? seg.length : SEGMENT_LENGTH;
      const start = seg.id * SEGMENT_LENGTH;
      if (city) {
        this.placeArch(this.startArch, seg, start, length, 0);
        this.placeArch(this.finishArch, seg, start, length, COURSE_LENGTH_METERS);
      }
      if (seg.type !== "straight")
        continue;
      for (let side = -1; side <= 1; side += 2) {
        const n = seg.id * 2 + (side > 0 ? 1 : 0);
        if (hash01(n) < 0.75) {
          const height = 8 + hash01(n + 0.5) * (city ? 26 : 10);
          const depth = 8 + hash01(n + 0.7) * 6;
          const setback = width / 2 + 7 + depth / 2;
          this.place(this.buildings, buildings, seg, 10, side * setback, height / 2 - 0.4, 10 + hash01(n + 0.3) * 4,
                     height, depth);
          this.color.setHSL(0.55 + hash01(n + 0.9) * 0.15, 0.12, 0.55 + hash01(n + 1.1) * 0.25);
          this.buildings.setColorAt(buildings++, this.color);
        }
        for (let t = 0; t < 2; ++t) {
          const along = 5 + t * 10;
          const lateral = side * (width / 2 + 2.6);
          this.place(this.trunks, trunks++, seg, along, lateral, 0.6, 0.25, 1.6, 0.25);
          this.place(this.crowns, crowns++, seg, along, lateral, 2.2, 1.2, 1.4, 1.2);
        }
        if (city) {
          for (let p = 0; p < 4; ++p) {
            const k = n * 4 + p;
            if (hash01(k + 0.2) < 0.35)
              continue;
            const along = 2 + p * 4.5 + hash01(k) * 2;
            this.place(this.spectators, spectators, seg, along, side * (width / 2 + 1.3), 0.4, 0.45, 1.6, 0.35);
            this.color.setHSL(hash01(k + 0.4), 0.65, 0.5);
            this.spectators.setColorAt(spectators++, this.color);
          }
        }
      }
      if (city) {
        const mark = Math.ceil(start / 1000) * 1000;
        if (mark < start + length && mark > 0 && mark < COURSE_LENGTH_METERS) {
          const along = mark - start;
          this.place(this.boardPosts, boards, seg, along, width / 2 + 0.8, 1.1, 0.12, 2.2, 0.12);
          this.place(this.boards, boards++, seg, along, width / 2 + 0.8, 2.3, 1.4, 0.9, 0.1);
        }
      }
    }
    this.finish(this.buildings, buildings);
    this.finish(this.trunks, trunks);
    this.finish(this.crowns, crowns);
    this.finish(this.spectators, spectators);
    this.finish(this.boards, boards);
    this.finish(this.boardPosts, boards);
  }

  placeArch(arch, seg, start, length, distance) {
    if (distance < start || distance >= start + length)
      return;
    const along = distance - start;
    const h = seg.heading;
    arch.position.set(seg.x + Math.sin(h) * along, seg.y, seg.z - Math.cos(h) * along);
    arch.rotation.set(0, -h, 0);
    arch.visible = true;
  }

  layoutObstacles(obstacles) {
    let hurdles = 0, hurdlePosts = 0, bars = 0, barPosts = 0;
    const count = Math.min(obstacles.length, MAX_OBSTACLES);
    for (let i = 0; i < count; ++i) {
      const o = obstacles[i];
      const width = o.width > 0 ? o.width : DEFAULT_WIDTH;
      const passed = o.active === false;
      if (o.type === "lowHurdle") {
        this.place(this.hurdleBars, hurdles, o, 0, 0, HURDLE_HEIGHT - 0.15, width, 0.3, 0.08);
        this.hurdleBars.setColorAt(hurdles++, this.color.setHex(passed ? 0xb9a98f : 0xffd23a));
        this.place(this.hurdlePosts, hurdlePosts++, o, 0, -width / 2, HURDLE_HEIGHT / 2, 0.1, HURDLE_HEIGHT, 0.1);
        this.place(this.hurdlePosts, hurdlePosts++, o, 0, width / 2, HURDLE_HEIGHT / 2, 0.1, HURDLE_HEIGHT, 0.1);
      } else if (o.type === "overheadBar") {
        const boardHeight = BAR_FRAME_HEIGHT - BAR_BOTTOM;
        this.place(this.barBoards, bars, o, 0, 0, BAR_BOTTOM + boardHeight / 2, width, boardHeight, 0.15);
        this.barBoards.setColorAt(bars++, this.color.setHex(passed ? 0xa88a8a : 0xe8473a));
        this.place(this.barPosts, barPosts++, o, 0, -width / 2, BAR_FRAME_HEIGHT / 2, 0.18, BAR_FRAME_HEIGHT, 0.18);
        this.place(this.barPosts, barPosts++, o, 0, width / 2, BAR_FRAME_HEIGHT / 2, 0.18, BAR_FRAME_HEIGHT, 0.18);
      }
    }
    this.finish(this.hurdleBars, hurdles);
    this.finish(this.hurdlePosts, hurdlePosts);
    this.finish(this.barBoards, bars);
    this.finish(this.barPosts, barPosts);
  }

  // The water station beside the runner while its NPC scene plays; the rescue beside a failed run.
  placeStory(payload, story) {
    const npc = story ? story.npc : null;
    if (npc !== null && npc.mark !== this.stationMark) {
      this.stationMark = npc.mark;
      this.anchorAt(this.station, 3.2, 2);
    }
    this.station.visible = npc !== null;
    if (npc === null)
      this.stationMark = -1;
    const failed = payload.rendererPhase === "GameOver" && payload.completed !== true;
    if (failed && !this.rescue.visible)
      this.anchorAt(this.rescue, 2.6, -1);
    this.rescue.visible = failed;
    this.confetti.count = payload.rendererPhase === "GameOver" && payload.completed === true ? CONFETTI_COUNT : 0;
  }

  // Beside the runner's goal position: `ahead` metres forward, `side` metres to the right of the road's
  // half width.
  anchorAt(object, side, ahead) {
    const h = this.goal.heading;
    const lateral = DEFAULT_WIDTH / 2 + side;
    object.position.set(this.goal.x + Math.sin(h) * ahead + Math.cos(h) * lateral, this.goal.y,
                        this.goal.z - Math.cos(h) * ahead + Math.sin(h) * lateral);
    object.rotation.set(0, -h + Math.PI / 2, 0);
  }

  // One frame: eases toward the goal (never past it), animates, and places the camera.
  frame(elapsedMillis) {
    const dt = Math.min(Math.max(elapsedMillis, 0), 100) / 1000;
    const payload = this.payload;
    if (payload === null)
      return;
    const live = this.live;
    if (live) {
      this.time += dt;
      const shown = this.shown;
      const goal = this.goal;
      const f = easeFactor(elapsedMillis, EASE_MILLIS);
      shown.x += (goal.x - shown.x) * f;
      shown.y += (goal.y - shown.y) * f;
      shown.z += (goal.z - shown.z) * f;
      shown.heading += headingDelta(shown.heading, goal.heading) * f;
    }
    this.poseRunner(payload, dt, live);
    this.animateStory();
    this.placeCamera();
    this.ground.position.set(this.shown.x, -0.4, this.shown.z);
  }

  poseRunner(payload, dt, live) {
    const player = payload.player || {};
    const shown = this.shown;
    const figure = this.runner;
    figure.root.position.set(shown.x, shown.y, shown.z);
    figure.root.rotation.set(0, -shown.heading, 0);
    const speed = typeof player.speed === "number" ? player.speed : (payload.running ? CLASSIC_SPEED : 0);
    const running = payload.rendererPhase === "Running" && payload.running !== false;
    if (live && running)
      this.stride += dt * speed * STRIDE_RADIANS_PER_METER;
    const swing = Math.sin(this.stride);
    const body = figure.body;
    if (player.crouching === true) {
      body.scale.set(1, CROUCHED_HEIGHT / STANDING_HEIGHT, 1);
      body.rotation.x = -0.35;
      poseFigure(figure, 0.3, swing, 0.6);
    } else if (player.jumping === true) {
      body.scale.set(1, 1, 1);
      body.rotation.x = -0.1;
      poseFigure(figure, 0.5, 1, 1.2);
    } else {
      body.scale.set(1, 1, 1);
      body.rotation.x = running ? -0.12 : 0;
      poseFigure(figure, running ? 0.75 : 0, swing, running ? 0.2 : 0);
    }
    // The topple: forward onto the ground over the fall's length, then lying still.
    if (this.fallStartedAt >= 0) {
      const t = Math.min(1, (this.time - this.fallStartedAt) / FALL_SECONDS);
      figure.root.rotation.x = -t * Math.PI / 2;
    } else {
      figure.root.rotation.x = 0;
    }
  }

  animateStory() {
    const t = this.time;
    if (this.station.visible) {
      for (let i = 0; i < this.volunteers.length; ++i) {
        const v = this.volunteers[i];
        v.rightArm.rotation.z = 2.4 + Math.sin(t * 8 + i) * 0.4;
      }
    }
    if (this.rescue.visible) {
      this.beaconMaterial.color.setHex(Math.floor(t * 4) % 2 === 0 ? 0xff2020 : 0x2060ff);
      poseFigure(this.medic, 0.6, Math.sin(t * 6), 0.3);
    }
    const confetti = this.confetti;
    if (confetti.count > 0) {
      const d = this.dummy;
      const shown = this.shown;
      for (let i = 0; i < CONFETTI_COUNT; ++i) {
        const fall = (t * (1.2 + hash01(i) * 1.3) + hash01(i + 0.5) * 7) % 7;
        d.position.set(shown.x + (hash01(i + 0.25) - 0.5) * 12 + Math.sin(t * 2 + i) * 0.4, shown.y + 7 - fall,
                       shown.z + (hash01(i + 0.75) - 0.5) * 12);
        d.rotation.set(t * 3 + i, t * 2 + i * 0.5, 0);
        d.scale.set(1, 1, 1);
        d.updateMatrix();
        confetti.setMatrixAt(i, d.matrix);
      }
      confetti.instanceMatrix.needsUpdate = true;
    }
  }

  placeCamera() {
    const shown = this.shown;
    const sin = Math.sin(shown.heading);
    const cos = Math.cos(shown.heading);
    this.camera.position.set(shown.x - sin * CAMERA_BEHIND, shown.y + CAMERA_ABOVE, shown.z + cos * CAMERA_BEHIND);
    this.lookAt.set(shown.x + sin * CAMERA_LOOK_AHEAD, shown.y + 1, shown.z - cos * CAMERA_LOOK_AHEAD);
    this.camera.lookAt(this.lookAt);
  }

  // Progress along the city course, 0-1, or null on the endless course.
  progress() {
    const payload = this.payload;
    if (payload === null || payload.course !== CITY_COURSE)
      return null;
    const distance = payload.player && typeof payload.player.distance === "number" ? payload.player.distance : 0;
    return Math.min(1, Math.max(0, distance / COURSE_LENGTH_METERS));
  }

  render() {
    this.renderer.render(this.scene, this.camera);
  }
}

export const STATION_MARKS = (() => {
  const marks = [];
  for (let m = WATER_STATION_SPACING_METERS; m < COURSE_LENGTH_METERS; m += WATER_STATION_SPACING_METERS)
    marks.push(m / COURSE_LENGTH_METERS);
  return marks;
})();
