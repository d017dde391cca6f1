<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="General.Button.YES"><source/><translation>Sí</translation></message>
</context>
</TS>
