<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>SetVariable</blockName>
					<position>(-20.00, -20.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>변수</value>
								</Input>
								<Input>
									<isOperation>false</isOperation>
									<value>1</value>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>RepeatUntil</blockName>
					<position>(-20.00, -90.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>MoveForward</blockName>
									<position>(10.00, -190.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>Variable</blockName>
															<position>(112.00, -205.00, 0.00)</position>
															<isVariable>true</isVariable>
															<varName>변수</varName>
															<sections>
																<Section>
																	<childBlocks />
																	<inputs>
																		<Input>
																			<isOperation>false</isOperation>
																			<value>변수</value>
																		</Input>
																	</inputs>
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>Rescue</blockName>
									<position>(40.00, -350.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs />
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>IfElse</blockName>
									<position>(10.00, -500.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks>
												<Block>
													<blockName>TurnLeft</blockName>
													<position>(40.00, -600.00, 0.00)</position>
													<isVariable>false</isVariable>
													<varName />
													<sections>
														<Section>
															<childBlocks />
															<inputs />
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>BiggerThan</blockName>
															<position>(88.00, -515.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs>
																		<Input>
																			<isOperation>true</isOperation>
																			<value />
																			<operation>
																				<Block>
																					<blockName>Variable</blockName>
																					<position>(103.00, -525.00, 0.00)</position>
																					<isVariable>true</isVariable>
																					<varName>변수</varName>
																					<sections>
																						<Section>
																							<childBlocks />
																							<inputs>
																								<Input>
																									<isOperation>false</isOperation>
																									<value>변수</value>
																								</Input>
																							</inputs>
																						</Section>
																					</sections>
																				</Block>
																			</operation>
																		</Input>
																		<Input>
																			<isOperation>false</isOperation>
																			<value>3</value>
																		</Input>
																	</inputs>
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
										<Section>
											<childBlocks>
												<Block>
													<blockName>TurnRight</blockName>
													<position>(40.00, -720.00, 0.00)</position>
													<isVariable>false</isVariable>
													<varName />
													<sections>
														<Section>
															<childBlocks />
															<inputs />
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs />
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>AddVariable</blockName>
									<position>(10.00, -740.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>변수</value>
												</Input>
												<Input>
													<isOperation>false</isOperation>
													<value>1</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>Equal</blockName>
											<position>(-5.00, -105.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>true</isOperation>
															<value />
															<operation>
																<Block>
																	<blockName>Variable</blockName>
																	<position>(10.00, -115.00, 0.00)</position>
																	<isVariable>true</isVariable>
																	<varName>변수</varName>
																	<sections>
																		<Section>
																			<childBlocks />
																			<inputs>
																				<Input>
																					<isOperation>false</isOperation>
																					<value>변수</value>
																				</Input>
																			</inputs>
																		</Section>
																	</sections>
																</Block>
															</operation>
														</Input>
														<Input>
															<isOperation>false</isOperation>
															<value>8</value>
														</Input>
													</inputs>
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs />
		</Section>
	</sections>
</Block>
#
